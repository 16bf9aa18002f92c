/*
 * Lays out the 88-byte row of the reference lists, which opens with its label and not with a
 * record number.
 */
#include "EnrProposition.h"

namespace korvel {

const Disposition<EnrProposition>& EnrProposition::disposition() {
  using E = EnrProposition;
  // Numero follows the four-byte Code at 40 + 4 = 44.
  static const Disposition<E> d("EnrProposition", 88,
                                {texte("Libelle", 0, 40, &E::Libelle), texte("Code", 40, 4, &E::Code),
                                 entier("Numero", 44, &E::Numero), texte("Reserve1", 46, 40, &E::Reserve1),
                                 entier("Valeur", 86, &E::Valeur)});
  return d;
}

}  // namespace korvel
