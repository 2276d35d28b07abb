#pragma once

// "Précédent" and "Suivant" of the main window: both wrap around, so the first page steps
// back to the last and the last steps on to the first.
namespace pagestepping {

constexpr int previousPage(int current, int count)
{
    return current <= 0 ? count - 1 : current - 1;
}

constexpr int nextPage(int current, int count)
{
    return current < count - 1 ? current + 1 : 0;
}

} // namespace pagestepping
