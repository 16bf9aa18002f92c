/*
 * Ties each member of an agenda entry to its fixed place in a 274-byte record.
 */
#include "EnrAgenda.h"

namespace korvel {

const Disposition<EnrAgenda>& EnrAgenda::disposition() {
  using E = EnrAgenda;
  // The fields follow one another without a gap: Observation starts at 154 and its 120 bytes end
  // at 274.
  static const Disposition<E> d("EnrAgenda", 274,
                                {entier("NumEnr", 0, &E::NumEnr), texte("DateRdv", 2, 10, &E::DateRdv),
                                 texte("Genre", 12, 20, &E::Genre), entier("NumActe", 32, &E::NumActe),
                                 texte("Objet", 34, 40, &E::Objet), texte("Animal", 74, 40, &E::Animal),
                                 texte("Lot", 114, 40, &E::Lot), texte("Observation", 154, 120, &E::Observation)});
  return d;
}

}  // namespace korvel
