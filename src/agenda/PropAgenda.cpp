/*
 * Turns a kind's Genre into the design of the shared list editor, which does the rest of the work.
 */
#include "PropAgenda.h"

#include "EditeursListes.h"

namespace korvel::rendezvous {
namespace {

QColor couleurEditeur(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

ui::DessinEditeurListe dessinEditeur(const Genre& g) {
  ui::DessinEditeurListe d;
  d.titre = QString::fromUtf8(g.titreEditeur);
  d.liste = g.liste;
  d.cadre = couleurEditeur(g.cadreEditeur);
  d.etiquette = couleurEditeur(g.etiquetteEditeur);
  d.editeursReaffiches = ui::kEditeursPropAnim;
  return d;
}

}  // namespace

// The design is computed before the base class exists, hence a free function that reads nothing
// but the Genre.
PropAgenda::PropAgenda(const Genre& genre, QWidget* parent) : ui::EditeurListe(dessinEditeur(genre), parent) {
  setObjectName(QString::fromUtf8(genre.editeur));
}

}  // namespace korvel::rendezvous
