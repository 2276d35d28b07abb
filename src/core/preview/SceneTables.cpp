/*
 * Checks the element tables, key targets, key defaults and component copies against each other and
 * against the skin's setting keys and component files, all in constant expressions. Each check
 * returns false on the first row that breaks its rule, and the static_asserts below turn that into
 * a compile error. A mistyped or duplicated name in any of these tables therefore stops the build
 * rather than failing at run time.
 */
#include "preview/SceneTables.h"

#include "preview/ComponentCopies.h"
#include "skin/SkinComponents.h"
#include "skin/SkinKeys.h"

// Checks of the tables against each other, at compile time.
namespace preview::tables {
namespace {

constexpr bool namesAreUnique()
{
    // Compares every pair of names; because it runs at compile time, the quadratic cost falls only
    // on the build.
    for (std::size_t i = 0; i < kElements.size(); ++i)
        for (std::size_t j = i + 1; j < kElements.size(); ++j)
            if (kElements[i].name == kElements[j].name)
                return false;
    return true;
}

constexpr bool everyKeyHasOneDefault()
{
    for (const skin::SettingKey &key : skin::kSettingKeys) {
        int found = 0;
        for (const KeyDefault &d : kKeyDefaults)
            found += d.key == key.name;
        if (found != 1)
            return false;
    }
    // With distinct setting keys, equal sizes mean no default is left over for a name that is not
    // a key.
    return kKeyDefaults.size() == skin::kSettingKeys.size();
}

constexpr bool targetsExist()
{
    for (const KeyTarget &t : kKeyTargets) {
        if (!keyDefault(t.key))
            return false;
        // Group targets are not looked up member by member: TFrameBright 0..9 and TFrameDark 0..8
        // both include a member 3 that no row has.
        if (t.first < 0 && elementIndex(t.element) < 0)
            return false;
    }
    return true;
}

// The element a copy names: "name", or member `item` of a control array, "name(item)".
constexpr bool namesCopyElement(std::string_view name, const ComponentCopy &copy)
{
    if (copy.item < 0)
        return name == copy.element;
    // The +3 requires at least "(", one digit and ")": for "imgcheckA2" and item 3,
    // "imgcheckA2(3)" passes while "imgcheckA2" alone is too short.
    if (!name.starts_with(copy.element) || name.size() < copy.element.size() + 3)
        return false;
    std::string_view rest = name.substr(copy.element.size());
    // Rejects a longer stem that shares a prefix: "imgcheckA" against "imgcheckA2(2)" leaves
    // "2(2)", which does not start with "(".
    if (rest.front() != '(' || rest.back() != ')')
        return false;
    int item = 0;
    for (char c : rest.substr(1, rest.size() - 2)) {
        if (c < '0' || c > '9')
            return false;
        item = item * 10 + (c - '0');
    }
    return item == copy.item;
}

constexpr bool copiesExist()
{
    for (const ComponentCopy &c : kComponentCopies) {
        if (skin::componentIndex(c.file) < 0)
            return false;
        // Copies that land in the work buffer have no element to check.
        if (c.windows == kWorkBuffer)
            continue;
        bool found = false;
        for (const ElementDef &e : kElements) {
            if (namesCopyElement(e.name, c)) {
                // The first matching row decides, and it must exist in every window the copy
                // names.
                found = (e.windows & c.windows) == c.windows;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

static_assert(namesAreUnique());
static_assert(everyKeyHasOneDefault());
static_assert(targetsExist());
static_assert(copiesExist());

} // namespace
} // namespace preview::tables
