#pragma once
// The drop-down lists of the lambing sheet and of its consultation sheet: a list filled from the
// entry sheets' lists, and a text shown in a list without running its choice.
#include <QComboBox>
#include <QSignalBlocker>
#include <vector>

#include "Conversions.h"
#include "ListesEntree.h"

namespace korvel::repro {

// The items with their data; no item chosen and an empty text.
inline void remplirListeAgnelage(QComboBox* c, const std::vector<entree::Element>& elements) {
  const QSignalBlocker bloque(c);
  c->clear();
  for (const entree::Element& e : elements) c->addItem(q(e.texte), e.donnee ? QVariant(*e.donnee) : QVariant());
  c->setCurrentIndex(-1);
  c->setEditText(QString());
}

// The list's text := `texte`, its item chosen when it lists it.
inline void afficherTexteListe(QComboBox* c, const QString& texte) {
  const QSignalBlocker bloque(c);
  c->setCurrentIndex(c->findText(texte));
  c->setEditText(texte);
}

}  // namespace korvel::repro
