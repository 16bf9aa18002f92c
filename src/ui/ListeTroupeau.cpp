#include "ListeTroupeau.h"

#include <QMenu>
#include <QVBoxLayout>

#include "Conversions.h"
#include "Dates.h"
#include "Grille.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "Selection.h"
#include "Texte.h"

namespace korvel::ui {

ListeTroupeau::ListeTroupeau(const QString& nom, const QRect& placeTwips, QWidget* parent, const QString& titre)
    : Feuille(parent), nom_(nom), titre_(titre), place_(placeTwips) {
  setObjectName(nom);
  setWindowTitle(titre_);
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  grille_ = new Grille(this);
  grille_->setObjectName(QStringLiteral("Grid1"));
  racine->addWidget(grille_);
  panneaux_ = new PanneauxRecherche(this);

  menuFlot_ = new QMenu(QStringLiteral("MenuFlottant"), this);
  menuFlot_->setObjectName(QStringLiteral("MenuFlot"));
  auto item = [&](const char* nomItem, const QString& legende) {
    QAction* a = menuFlot_->addAction(legende);
    a->setObjectName(QString::fromUtf8(nomItem));
    return a;
  };
  triPlus_ = item("MenuFlotTriPlus", QStringLiteral("Tri croissant"));
  triMoins_ = item("MenuFlotTriMoins", QStringLiteral("Tri décroissant"));
  menuFlot_->addSeparator()->setObjectName(QStringLiteral("MenuFlotSepar1"));
  recherche_ = item("MenuFlotRecherche", QStringLiteral("Recherche"));
  menuFlot_->addSeparator()->setObjectName(QStringLiteral("MenuFlotSepar2"));
  ensemble_ = item("MenuFlotEnsemble", QStringLiteral("Ensemble du Troupeau"));
  connect(triPlus_, &QAction::triggered, this, [this] { TrierGrille(true); });
  connect(triMoins_, &QAction::triggered, this, [this] { TrierGrille(false); });
  connect(recherche_, &QAction::triggered, this, [this] { OuvrirRecherche(); });
  connect(ensemble_, &QAction::triggered, this, [this] { RemplirListeTroupeau(); });

  connect(grille_, &Grille::doubleClic, this, [this](int l, int c) { SelectionnerAnimalGrille(l, c); });
  // The title row holds no animal: its column is noted and no animal is chosen.
  connect(grille_, &Grille::doubleClicTitre, this, [this](int c) { SelectionnerAnimalGrille(0, c); });
  connect(grille_, &Grille::boutonDroit, this, [this](int, int, Qt::MouseButton) { AjouterASelection(); });
  connect(panneaux_, &PanneauxRecherche::chercher, this, [this](int index) { ChercherAnimaux(index); });
}

void ListeTroupeau::nommerMenu(const QString& nomMenu, const QString& titre, const QString& suffixe,
                               const QString& nomEnsemble, const QString& legendeEnsemble) {
  menuFlot_->setObjectName(nomMenu);
  menuFlot_->setTitle(titre);
  for (QAction* a : {triPlus_, triMoins_, recherche_}) a->setObjectName(a->objectName() + suffixe);
  ensemble_->setObjectName(nomEnsemble);
  ensemble_->setText(legendeEnsemble);
}

void ListeTroupeau::chargement() { OuvrirListeTroupeau(); }

void ListeTroupeau::OuvrirListeTroupeau() {
  MettreAuPremierPlan(place_.x(), place_.y(), place_.width(), place_.height());
  setWindowTitle(titre_ + partage::SuffixeTitre);
  partage::DateDuJour = q(dateDuJourSysteme());
  colonneChoisie_ = 0;
  RemplirListeTroupeau();
}

void ListeTroupeau::dechargement() { MasquerCadresRecherche(); }

void ListeTroupeau::MasquerCadresRecherche() { panneaux_->MasquerCadresRecherche(); }

bool ListeTroupeau::menuSurColonne(int) const { return true; }

void ListeTroupeau::animalChoisi(int) {}

void ListeTroupeau::SelectionnerAnimalGrille(int ligne, int colonne) {
  colonneChoisie_ = colonne;
  if (!menuSurColonne(colonne)) return;
  // The row's record number; the cell marked when it names an animal.
  const int numero = ui::SelectionnerAnimalGrille(*grille_, ligne, colonne);
  animalChoisi(numero);
  if (numero == 0) return;
  grille_->ouvrirMenu(menuFlot_);
}

int ListeTroupeau::AjouterASelection() {
  // The ends of the rows chosen, before the selection grid is reached (which may load its window).
  const int courante = grille_->ligne(), fin = grille_->ligneSel();
  if (fin < 1 || grille_->texte(fin, 0).trimmed().isEmpty()) {
    grille_->setLigne(fin);
    grille_->setColonne(0);
    return -1;
  }
  Grille* selection = grilleSelection();
  if (!selection) return -1;
  grille_->setLigne(courante);
  grille_->setLigneSel(fin);
  const int copiees = ui::AjouterASelection(*grille_, *selection, colonnesRougesSelection(), lignesVidesCopiees());
  if (copiees >= 0) selectionRepeinte(*selection);
  return copiees;
}

}  // namespace korvel::ui
