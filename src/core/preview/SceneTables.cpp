#include "preview/SceneTables.h"

#include "skin/SkinComponents.h"
#include "skin/SkinKeys.h"

// Checks of the tables against each other, at compile time.
namespace preview::tables {
namespace {

constexpr bool namesAreUnique()
{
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
    return kKeyDefaults.size() == skin::kSettingKeys.size();
}

constexpr bool targetsExist()
{
    for (const KeyTarget &t : kKeyTargets) {
        if (!keyDefault(t.key))
            return false;
        if (t.first < 0 && elementIndex(t.element) < 0)
            return false;
    }
    return true;
}

constexpr bool copiesExist()
{
    for (const ComponentCopy &c : kComponentCopies) {
        if (skin::componentIndex(c.file) < 0 || elementIndex(c.element) < 0)
            return false;
        if ((kElements[std::size_t(elementIndex(c.element))].windows & c.windows) != c.windows)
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
