#pragma once

#include <string>
#include <vector>

namespace Tools {

// What is wrong with the way the screen is laid out at this moment, one line for each fault:
// - two things that take taps drawn over one another, with nothing that hides the lower between them;
// - a piece of a screen beneath a popup drawn over the popup's card, or over its veil beside the card;
// - a piece of the island, such as a site's overlay or what it pops up, drawn over a bar or a control above
// it;
// - something cut off by an edge of the screen;
// - a line of text alone on a slab button that is not centred across it;
// - a label laid out on a card whose letters run into the card's sides or onto its outline;
// - the tooltip over what it points at, or out of the popup's card or the panel that holds that, as over a
// bar or a tab, or, at something on the island, over the bars and the controls around the island;
// - a tutorial's note over what its stage lifts, or over the point that its hand points at;
// - something that a list holds out of the list's view, where no scrolling that the player can do brings it
// in;
// - the controls of SmallControlFaults.
// Nothing counts that is wholly off the screen, hidden by a mask, faded out, or clear.
std::vector<std::string> LayoutFaults();
// Only the last kind, which may be looked for at any moment of a stage.
std::vector<std::string> TutorialNoteFaults();
// Each control in view, but those that follow the island, that takes taps on less than 110 units of the
// reference canvas one way or the other: all that takes its taps counts, drawn or clear, within the screen.
// One that something above takes all the taps of, such as a popup's veil, counts for nothing, and one that a
// list cuts off counts at its whole size the way that the list scrolls it into view.
std::vector<std::string> SmallControlFaults();

}  // namespace Tools
