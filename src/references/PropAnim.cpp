/*
 * Builds the animal window's menu bar and drives its nine editors by registry name, keeping no
 * pointer to them. The constructor ties the menu items to their actions; loading publishes the
 * window's name in the shared partage::FormAppelante and then opens the editors; unloading clears
 * that name before the base class does its own closing work.
 */
#include "PropAnim.h"

#include <QAction>
#include <QMenuBar>

#include "EnrReproducteur.h"
#include "Partage.h"
#include "PropExplStyle.h"
#include "NomsFenetres.h"

namespace korvel::references {

// This list and the two after it hold the same nine names in different orders. An editor added to
// one belongs in the other two and in kElementsEditeurs, or it would be opened but not hidden, or
// have no menu item.
const QStringList kOuverturePropAnim = {
    ui::noms::kPropAnimEspeces, ui::noms::kPropAnimReproMales, ui::noms::kPropAnimReproFem,
    ui::noms::kPropAnimRaces,   ui::noms::kPropAnimCateg,      ui::noms::kPropAnimLots,
    ui::noms::kPropAnimViande,  ui::noms::kPropAnimBoucles,    ui::noms::kPropAnimPlan};

const QStringList kMasquagePropAnim = {
    ui::noms::kPropAnimCateg,      ui::noms::kPropAnimEspeces,  ui::noms::kPropAnimLots,
    ui::noms::kPropAnimRaces,      ui::noms::kPropAnimReproMales, ui::noms::kPropAnimReproFem,
    ui::noms::kPropAnimViande,     ui::noms::kPropAnimBoucles,  ui::noms::kPropAnimPlan};

const QStringList kToutAfficherPropAnim = {
    ui::noms::kPropAnimEspeces,  ui::noms::kPropAnimRaces,  ui::noms::kPropAnimCateg,
    ui::noms::kPropAnimReproMales, ui::noms::kPropAnimReproFem, ui::noms::kPropAnimLots,
    ui::noms::kPropAnimViande,   ui::noms::kPropAnimBoucles, ui::noms::kPropAnimPlan};

namespace {

// The editor items of the menu bar, in their order: objectName, caption, editor.
struct ElementEditeur {
  const char* nom;
  const char* legende;
  const char* editeur;
};
// Names and captions carry accents and are decoded with QString::fromUtf8, so these literals have
// to stay UTF-8. A lookup by objectName needs the accent too, as in "MenuEspèces".
const ElementEditeur kElementsEditeurs[] = {
    {"MenuEspèces", "Espèces", ui::noms::kPropAnimEspeces},
    {"MenuRaces", "Races", ui::noms::kPropAnimRaces},
    {"MenuCateg", "Catégories", ui::noms::kPropAnimCateg},
    {"MenuReproMâles", "Repro Mâles", ui::noms::kPropAnimReproMales},
    {"MenuReproFem", "Repro Femelles", ui::noms::kPropAnimReproFem},
    {"MenuLots", "Lots", ui::noms::kPropAnimLots},
    {"MenuPropViande", "Croissance - Engraissement", ui::noms::kPropAnimViande},
    {"MenuPlan", "Plan", ui::noms::kPropAnimPlan},
    {"MenuBoucles", "Boucles", ui::noms::kPropAnimBoucles},
};

}  // namespace

void AfficherEditeurPropAnim(const QString& editeur) {
  const bool gardeSoi = editeur == ui::noms::kPropAnimPlan || editeur == ui::noms::kPropAnimBoucles;
  // For the lots editor all nine are hidden, itself included, and it is shown again after the
  // loop; for "PropAnimBoucles" only the other eight are hidden.
  for (const QString& nom : kMasquagePropAnim) {
    // The skip comes before ui::charger, so a plan editor that is not loaded is not loaded by this
    // item either.
    if (nom == ui::noms::kPropAnimPlan && editeur == ui::noms::kPropAnimReproMales) continue;
    if (gardeSoi && nom == editeur) continue;
    // An editor not built is passed over, as any statement that fails here.
    if (QWidget* w = ui::charger(nom)) w->hide();
  }
  if (QWidget* w = ui::afficher(editeur)) w->activateWindow();
}

PropAnim::PropAnim(QWidget* parent) : ui::FenetreModule(parent) {
  setObjectName(ui::noms::kPropAnim);
  setWindowTitle(kTitrePropAnim);
  auto* fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("Fond"));
  // A child QWidget does not fill its background by default; without this the palette colour set
  // below would not show.
  fond->setAutoFillBackground(true);
  QPalette p = fond->palette();
  p.setColor(QPalette::Window, kOrangeCadre);
  fond->setPalette(p);
  setCentralWidget(fond);

  std::vector<ui::ElementMenuGeneral> menu = ui::menuGeneralStandard();
  ui::retirerElement(menu, QStringLiteral("MenuLait"));
  ajouterMenuGeneral(menu);

  QAction* tout = menuBar()->addAction(QStringLiteral("[Tout afficher]"));
  tout->setObjectName(QStringLiteral("MenuToutAffich"));
  connect(tout, &QAction::triggered, this, [] {
    // The named local lives until the lambda returns and so spans the whole opening; an unnamed
    // temporary would end before the first editor opened.
    const LectureReproducteursCommune lecture;
    ui::OuvrirFenetresFilles(kToutAfficherPropAnim);
  });
  for (const ElementEditeur& e : kElementsEditeurs) {
    QAction* a = menuBar()->addAction(QString::fromUtf8(e.legende));
    a->setObjectName(QString::fromUtf8(e.nom));
    const QString editeur = QString::fromUtf8(e.editeur);
    connect(a, &QAction::triggered, this, [editeur] { AfficherEditeurPropAnim(editeur); });
  }
  ajouterAide();

  setFenetresFilles(kMasquagePropAnim);
}

void PropAnim::chargement() {
  // The suffix is added to the current title, so a second run on the same window would append it
  // twice.
  setWindowTitle(windowTitle() + partage::SuffixeTitre);
  partage::FormAppelante = ui::noms::kPropAnim;
  // The two breeding-stock editors opened here list both registers: each register is read once.
  const LectureReproducteursCommune lecture;
  ui::OuvrirFenetresFilles(kOuverturePropAnim);
}

void PropAnim::dechargement() {
  // Emptied first: no editor closing now brings the others back.
  partage::FormAppelante.clear();
  ui::FenetreModule::dechargement();
}

}  // namespace korvel::references
