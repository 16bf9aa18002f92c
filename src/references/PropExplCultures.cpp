/*
 * Sets up the crop list window: a framed list with one text box and a save button, all handed to
 * an EditeurPropositions that does the editing. The window itself adds only the file handling:
 * chargement fills the editor from chemins::Cultures, and dechargement writes the rows back to
 * that same path.
 */
#include "PropExplCultures.h"

#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

#include "Chemins.h"
#include "Conversions.h"
#include "EditeurPropositions.h"
#include "EditeursListes.h"
#include "Messages.h"
#include "PropExplStyle.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::references {

const QStringList& editeursPropAnim() {
  // Built once, at the first call, so the returned reference stays valid for as long as the
  // program runs.
  static const QStringList noms = {
      ui::noms::kPropAnimCateg,     ui::noms::kPropAnimEntrees,    ui::noms::kPropAnimEspeces,
      ui::noms::kPropAnimLots,      ui::noms::kPropAnimRaces,      ui::noms::kPropAnimReproMales,
      ui::noms::kPropAnimReproFem,  ui::noms::kPropAnimSorties,    ui::noms::kPropAnimViande};
  return noms;
}

PropExplCultures::PropExplCultures(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kPropExplCultures);
  setWindowTitle(kTitreExplCultures);
  auto* cadre = new QGroupBox(this);
  cadre->setObjectName(QStringLiteral("Frame1"));
  peindreCadreExpl(cadre, kOrangeCadre, kBleuTitre);
  // The frame is the window's background.
  ui::placerControle(cadre, 0, 0, 3330, 4290);
  const QFont police = policeExpl(cadre);

  std::tie(liste_, text1_) = listeEtSaisieExpl(cadre, police, 120, QStringLiteral(" Intitulé"));
  auto* enregistrer = new QPushButton(QStringLiteral("Enregistrer"), cadre);
  enregistrer->setObjectName(QStringLiteral("Command1"));
  enregistrer->setFont(police);
  // Set by hand, since the button must widen beyond 1095 twips when its caption needs more room.
  enregistrer->setGeometry(ui::twipsEnPixels(1680), ui::twipsEnPixels(3840),
                           std::max(ui::twipsEnPixels(1095), ui::largeurLegende(enregistrer, enregistrer->text())),
                           ui::twipsEnPixels(375));
  ui::ReglesEditeur regles;
  regles.nomPropre = ui::noms::kPropExplCultures;
  editeur_ = new ui::EditeurPropositions(liste_, text1_, nullptr, regles);
  connect(enregistrer, &QPushButton::clicked, editeur_, [this] { editeur_->Enregistrer(); });
  setTabOrder(text1_, enregistrer);
  setTabOrder(enregistrer, liste_);
}

void PropExplCultures::chargement() {
  MettreAuPremierPlan(2445, 6630, 3330, 4290);
  editeur_->ChargerListeCodifiee(chemins::Cultures);
  text1_->setFocus(Qt::OtherFocusReason);
}

void PropExplCultures::dechargement() {
  // A failed write is reported but does not stop the closing: the next line still shows the animal
  // editors again.
  if (const Resultat r = editeur_->EcrireListeCodifiee(chemins::Cultures, kListeLibelles); !r) ui::erreur(this, q(r.message));
  ui::ReafficherEditeursPropAnim(editeursPropAnim(), objectName());
}

}  // namespace korvel::references
