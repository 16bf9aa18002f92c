#include "PropAnim.h"

#include <QAction>
#include <QMenuBar>

#include "EnrReproducteur.h"
#include "Partage.h"
#include "PropExplStyle.h"

namespace korvel::references {

const QStringList kOuverturePropAnim = {
    QStringLiteral("PropAnimEspèces"), QStringLiteral("PropAnimReproMâles"), QStringLiteral("PropAnimReproFem"),
    QStringLiteral("PropAnimRaces"),   QStringLiteral("PropAnimCateg"),      QStringLiteral("PropAnimLots"),
    QStringLiteral("PropAnimViande"),  QStringLiteral("PropAnimBoucles"),    QStringLiteral("PropAnimPlan")};

const QStringList kMasquagePropAnim = {
    QStringLiteral("PropAnimCateg"),      QStringLiteral("PropAnimEspèces"),  QStringLiteral("PropAnimLots"),
    QStringLiteral("PropAnimRaces"),      QStringLiteral("PropAnimReproMâles"), QStringLiteral("PropAnimReproFem"),
    QStringLiteral("PropAnimViande"),     QStringLiteral("PropAnimBoucles"),  QStringLiteral("PropAnimPlan")};

const QStringList kToutAfficherPropAnim = {
    QStringLiteral("PropAnimEspèces"),  QStringLiteral("PropAnimRaces"),  QStringLiteral("PropAnimCateg"),
    QStringLiteral("PropAnimReproMâles"), QStringLiteral("PropAnimReproFem"), QStringLiteral("PropAnimLots"),
    QStringLiteral("PropAnimViande"),   QStringLiteral("PropAnimBoucles"), QStringLiteral("PropAnimPlan")};

namespace {

// The editor items of the menu bar, in their order: objectName, caption, editor.
struct ElementEditeur {
  const char* nom;
  const char* legende;
  const char* editeur;
};
const ElementEditeur kElementsEditeurs[] = {
    {"MenuEspèces", "Espèces", "PropAnimEspèces"},
    {"MenuRaces", "Races", "PropAnimRaces"},
    {"MenuCateg", "Catégories", "PropAnimCateg"},
    {"MenuReproMâles", "Repro Mâles", "PropAnimReproMâles"},
    {"MenuReproFem", "Repro Femelles", "PropAnimReproFem"},
    {"MenuLots", "Lots", "PropAnimLots"},
    {"MenuPropViande", "Croissance - Engraissement", "PropAnimViande"},
    {"MenuPlan", "Plan", "PropAnimPlan"},
    {"MenuBoucles", "Boucles", "PropAnimBoucles"},
};

}  // namespace

void AfficherEditeurPropAnim(const QString& editeur) {
  const bool gardeSoi = editeur == QStringLiteral("PropAnimPlan") || editeur == QStringLiteral("PropAnimBoucles");
  for (const QString& nom : kMasquagePropAnim) {
    if (nom == QStringLiteral("PropAnimPlan") && editeur == QStringLiteral("PropAnimReproMâles")) continue;
    if (gardeSoi && nom == editeur) continue;
    // An editor not built is passed over, as any statement that fails here.
    if (QWidget* w = ui::charger(nom)) w->hide();
  }
  if (QWidget* w = ui::afficher(editeur)) w->activateWindow();
}

PropAnim::PropAnim(QWidget* parent) : ui::FenetreModule(parent) {
  setObjectName(QStringLiteral("PropAnim"));
  setWindowTitle(kTitrePropAnim);
  auto* fond = new QWidget(this);
  fond->setObjectName(QStringLiteral("Fond"));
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
    const LectureReproducteursCommune lecture;
    ui::OuvrirFenetresFilles(kToutAfficherPropAnim);
  });
  for (const ElementEditeur& e : kElementsEditeurs) {
    QAction* a = menuBar()->addAction(QString::fromUtf8(e.legende));
    a->setObjectName(QString::fromUtf8(e.nom));
    const QString editeur = QString::fromUtf8(e.editeur);
    connect(a, &QAction::triggered, this, [editeur] { AfficherEditeurPropAnim(editeur); });
  }
  QAction* aide = menuBar()->addAction(QStringLiteral("Aide"));
  aide->setObjectName(QStringLiteral("MenuAide"));
  aide->setEnabled(bool(ui::ouvrirAide));
  connect(aide, &QAction::triggered, this, [this] {
    if (ui::ouvrirAide) ui::ouvrirAide(this);
  });

  setFenetresFilles(kMasquagePropAnim);
}

void PropAnim::chargement() {
  setWindowTitle(windowTitle() + partage::SuffixeTitre);
  partage::FormAppelante = QStringLiteral("PropAnim");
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
