#pragma once
// The drop-down lists of the lambing sheet and of its consultation sheet: a list filled from the
// entry sheets' lists in one step (a list of lots or of contacts may hold 32,767 items), and a text
// shown in a list without running its choice.
#include <QComboBox>
#include <QSignalBlocker>
#include <vector>

#include "Conversions.h"
#include "ListeEnBloc.h"
#include "ListesEntree.h"

namespace korvel::repro {

// The items with their data; no item chosen and an empty text.
inline void remplirListeAgnelage(QComboBox* c, const std::vector<Element>& elements) {
  std::vector<ui::ElementListe> items;
  items.reserve(elements.size());
  for (const Element& e : elements) items.push_back({q(e.texte), e.donnee ? QVariant(*e.donnee) : QVariant()});
  ui::remplirEnBloc(c, std::move(items));
  const QSignalBlocker bloque(c);
  c->setEditText(QString());
}

// The list's text := `texte`, its item chosen when it lists it.
inline void afficherTexteListe(QComboBox* c, const QString& texte) {
  const QSignalBlocker bloque(c);
  c->setCurrentIndex(c->findText(texte));
  c->setEditText(texte);
}

}  // namespace korvel::repro
