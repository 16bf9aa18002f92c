/*
 * Builds the store empty, with its limit on kept texts.
 */
#include "TextesPartages.h"

namespace korvel::ui {

TextesPartages::TextesPartages(std::size_t maximum) : maximum_(maximum), numeros_(32) {}

}  // namespace korvel::ui
