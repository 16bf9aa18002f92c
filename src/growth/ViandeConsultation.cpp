/*
 * Builds a fixed-size window by hand, without layouts: the constructor places a menu bar, two
 * titled grids on the left and two frames on the right, in twips measured from below the bar. The
 * bar's height in pixels is the shift that places and sizes everything under it, so it is measured
 * before the rest is placed. chargement() then sets the window's place and caption and writes the
 * column titles into the grids, which the constructor must already have made.
 */
#include "ViandeConsultation.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>

#include "Grille.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Viande.h"

namespace korvel::croissance {
namespace {

// In twips; the height leaves out the menu bar, which the constructor adds in pixels.
constexpr int kLargeurConsultation = 15270, kHauteurConsultation = 7485;
const QColor kFondConsultation(128, 0, 0);

// Place and size in twips inside the window's client area (below the menu bar).
void placerDansVue(QWidget* w, int gauche, int haut, int largeur, int hauteur, int decalage) {
  // `decalage` is added after the conversion because it is already in pixels, unlike the four
  // other measures.
  w->setGeometry(ui::twipsEnPixels(gauche), ui::twipsEnPixels(haut) + decalage, ui::twipsEnPixels(largeur),
                 ui::twipsEnPixels(hauteur));
}

// Row 0 takes the titles that chargement() writes, which leaves one empty line under them. The
// parent widget owns the grid.
ui::Grille* grilleVue(QWidget* parent, const QString& nom) {
  auto* g = new ui::Grille(parent);
  g->setObjectName(nom);
  g->setColonnes(6);
  g->setLignes(2);
  return g;
}

}  // namespace

Viande_Consultation::Viande_Consultation(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(kConsultation);
  setWindowTitle(kTitreConsultation);
  ui::sansReduireNiAgrandir(this);
  ui::colorer(this, kFondConsultation);

  barre_ = new QMenuBar(this);
  // Keeps the bar inside the window even on a platform with a shared menu bar, since its height
  // shifts all the rest.
  barre_->setNativeMenuBar(false);
  // The menu bar in the desktop's colours, not the window's dark red.
  {
    QPalette pb = barre_->palette();
    pb.setColor(QPalette::Window, QColor(240, 240, 240));
    pb.setColor(QPalette::WindowText, Qt::black);
    pb.setColor(QPalette::ButtonText, Qt::black);
    barre_->setPalette(pb);
    barre_->setAutoFillBackground(true);
  }
  auto element = [&](const char* nom, const QString& legende) { return ui::ajouterElement(barre_, nom, legende); };
  connect(element("MenuFermer", QStringLiteral("Fermer")), &QAction::triggered, this, [this] { ui::FermerFenetre(this); });
  connect(element("MenuPesée", QStringLiteral("Enregistrer Pesée")), &QAction::triggered, this,
          [] { ui::OuvrirFenetre(kPesee); });
  // No window records an aptitude on its own, and the view has no help of its own: both do nothing.
  element("MenuAptitude", QStringLiteral("Enregistrer Aptitude"));
  element("MenuAide", QStringLiteral("Aide"));
  // Read once the four entries are in, as the height of the bar depends on what it holds.
  const int haut = barre_->sizeHint().height();
  barre_->setGeometry(0, 0, ui::twipsEnPixels(kLargeurConsultation), haut);

  auto titre = [&](const char* nom, const QString& texte, int y, int largeur) {
    auto* l = new QLabel(texte, this);
    l->setObjectName(QString::fromUtf8(nom));
    l->setFont(ui::policeCadre(font()));
    QPalette lp = l->palette();
    lp.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(lp);
    placerDansVue(l, 120, y, largeur, 255, haut);
    l->setMinimumWidth(l->sizeHint().width());
    // The given size is a minimum: a label grows when its text needs more room in the font used.
    l->resize(std::max(l->width(), l->sizeHint().width()), std::max(l->height(), l->sizeHint().height()));
  };
  titre("Viande_ConsLabel1", QStringLiteral("Pesées"), 120, 1935);
  titre("Viande_ConsLabel2", QStringLiteral("Aptitudes et Performances"), 3600, 3135);

  pesees_ = grilleVue(this, QStringLiteral("ViandePeséeMSFlexGrid1"));
  placerDansVue(pesees_, 120, 480, 7455, 2865, haut);
  aptitudes_ = grilleVue(this, QStringLiteral("ViandeAptitudesMSFlexGrid1"));
  placerDansVue(aptitudes_, 120, 4080, 7455, 2865, haut);

  auto cadre = [&](const char* nom, const QString& texte, int y) {
    auto* c = new QGroupBox(texte, this);
    c->setObjectName(QString::fromUtf8(nom));
    c->setFont(ui::policeCadre(font()));
    // The frames start at 7800, clear of the grids, which end at 120 + 7455 = 7575, and end at
    // 15135, within the width of 15270.
    placerDansVue(c, 7800, y, 7335, 3375, haut);
  };
  cadre("ViandeGraphiqueFrame1", QStringLiteral("Graphique de croissance"), 0);
  cadre("ViandeGraphiqueFrame2", QStringLiteral("Graphique Aptitudes et Performances"), 3600);

  setFixedSize(ui::twipsEnPixels(kLargeurConsultation), ui::twipsEnPixels(kHauteurConsultation) + haut);
}

void Viande_Consultation::chargement() {
  // The size with the menu bar is kept here and fixed again after the next call, which is given
  // the height without it.
  const QSize taille = size();
  MettreAuPremierPlan(150, 840, kLargeurConsultation, kHauteurConsultation);
  setFixedSize(taille);
  setWindowTitle(kTitreConsultation + partage::SuffixeTitre);
  // The view stands at the top left corner of the screen.
  move(0, 0);

  const char* titresPesees[6] = {"Date", "Poids", "Ecart", "GMQ", "Ecart", "Observation"};
  for (int c = 0; c < 6; ++c) {
    pesees_->setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
    pesees_->setLargeurColonne(c, c == 5 ? 2000 : 1000);
    pesees_->setTexte(0, c, QString::fromUtf8(titresPesees[c]));
  }
  const char* titresAptitudes[4] = {"Date", "Aptitude", "Niveau", "Observation"};
  for (int c = 0; c < 4; ++c) {
    aptitudes_->setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
    aptitudes_->setLargeurColonne(c, c == 1 || c == 3 ? 2000 : 1000);
    aptitudes_->setTexte(0, c, QString::fromUtf8(titresAptitudes[c]));
  }
}

}  // namespace korvel::croissance
