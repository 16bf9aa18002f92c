#include "Conversions.h"
#include "IdentEntreesEngrCons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Chemins.h"
#include "CorrectionGroupe.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "LigneRegistre.h"
#include "Messages.h"
#include "OuvertureGenealogie.h"
#include "Partage.h"
#include "ReglesEntree.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::entree {
namespace {

const QString kNomFicheGroupe = ui::noms::kIdentEntreesEngrCons;

void placerGroupe(QWidget* w, int gauche, int haut, int largeur, int hauteur = 315) {
  ui::placerControle(w, gauche, haut, largeur, hauteur);
}

}  // namespace

Ident_Entrees_Engr_Cons::Ident_Entrees_Engr_Cons(QWidget* parent) : Ident_Entrees_Cons(parent) {
  setObjectName(kNomFicheGroupe);
  setWindowTitle(QStringLiteral("Trevane - Korvel - Entrée groupée"));

  // The group's list takes the place of the number, which stays hidden with its format and the
  // sex options: they hold the first animal's values, which the correction leaves to each animal.
  for (const char* nom : {"IdentLabel1_0", "FrameNumero", "Frame4"})
    if (auto* w = identFrame_->findChild<QWidget*>(QString::fromLatin1(nom))) w->hide();
  ident_->hide();
  command1_[0]->hide();  // "Suite (Généalogie)" lies with the birth details, never seen

  auto* etiquetteListe = new QLabel(QStringLiteral(" Identités"), identFrame_);
  etiquetteListe->setObjectName(QStringLiteral("IdentLabel1_6"));
  placerGroupe(etiquetteListe, 120, 360, 1200);
  liste_ = new QListWidget(identFrame_);
  liste_->setObjectName(QStringLiteral("ListIdent"));
  liste_->setSortingEnabled(false);
  placerGroupe(liste_, 1320, 240, 2775, 1035);
  liste_->installEventFilter(this);

  // The birth date beside the list, the entry date and time on the row below it.
  if (auto* l = identFrame_->findChild<QLabel*>(QStringLiteral("IdentLabel1_3"))) placerGroupe(l, 4200, 360, 1200);
  placerGroupe(date_[3], 5400, 360, 1095);
  placerGroupe(boutonDate_[3], 6480, 360, 315);
  if (auto* l = identFrame_->findChild<QLabel*>(QStringLiteral("IdentLabel1_1"))) placerGroupe(l, 120, 1320, 1200);
  placerGroupe(date_[0], 1320, 1320, 1095);
  placerGroupe(boutonDate_[0], 2400, 1320, 315);
  if (auto* l = identFrame_->findChild<QLabel*>(QStringLiteral("IdentLabel1_2"))) placerGroupe(l, 3120, 1320, 700);
  placerGroupe(heure_[0], 3840, 1320, 615);

  // The boxes never seen take no focus; Tab goes through the visible ones as they are laid out.
  for (QWidget* cache : {static_cast<QWidget*>(naissanceFrame_), static_cast<QWidget*>(frame6_)})
    for (QWidget* w : cache->findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);
  for (QWidget* w : std::initializer_list<QWidget*>{ident_, optionNumero_[0], optionNumero_[1], optionNumero_[2],
                                                    option2_[0], option2_[1], option2_[2], combo_[2], plus_[2],
                                                    command1_[0]})
    w->setFocusPolicy(Qt::NoFocus);
  const std::vector<QWidget*> ordre = {liste_,    date_[3],    boutonDate_[3], date_[0],  boutonDate_[0], heure_[0],
                                       option1_[0], option1_[1], sevre_,        combo_[1], plus_[1],       combo_[4],
                                       plus_[4],  combo_[5],   plus_[5],       texte_[2], texte_[3],      nb_[4],
                                       nb_[5],    nb_[6],      nb_[7],         nb_[8],    riche_[1],      combo_[6],
                                       plus_[6],  combo_[7],   plus_[7],       date_[4],  boutonDate_[4], riche_[2],
                                       command2_, command1_[1]};
  for (std::size_t i = 1; i < ordre.size(); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);
}

void Ident_Entrees_Engr_Cons::chargement() {
  MettreAuPremierPlan(3045, 1335, 9525, 6510);
  ui::InitialiserSaisieDatee(calendrier_, nullptr);
  setWindowTitle(windowTitle() + partage::SuffixeTitre);
  liste_->setFocus(Qt::OtherFocusReason);

  if (!listerSelectionRegistre()) {
    // The selection ends on no animal: the sheet keeps its design values.
    chargee_ = lireSaisie();
    return;
  }
  if (liste_->count() > 0)
    partage::NumAnimalCourant = static_cast<std::int16_t>(liste_->item(0)->data(Qt::UserRole).toInt());
  remplirListesConsultation();
  const int n = partage::NumAnimalCourant;
  const FichierEnregistrements<EnrIdentite> identites{chemins::Identites};
  if (n >= 1 && n <= identites.nombreEnregistrements()) afficherIdentite(identites.lire(n));
  chargee_ = lireSaisie();
}

bool Ident_Entrees_Engr_Cons::listerSelectionRegistre() {
  QWidget* registre = ui::charger(ui::noms::kIdentification);
  ui::Grille* g = registre ? registre->findChild<ui::Grille*>(QStringLiteral("Grid1")) : nullptr;
  if (!g) return false;
  const int premiere = g->ligne();
  const int derniere = g->ligneSel();
  g->setLigne(derniere);
  g->setColonne(0);
  if (derniere <= 0 || g->texte(derniere, 0).trimmed().isEmpty()) return false;
  for (int i = std::max(premiere, 1); i <= derniere; ++i) {
    const int n = g->numero(i);
    auto* item = new QListWidgetItem(g->texte(i, 1).trimmed());
    item->setData(Qt::UserRole, std::clamp(n, -32768, 32767));
    liste_->addItem(item);
  }
  return true;
}

std::vector<int> Ident_Entrees_Engr_Cons::numerosListes() const {
  std::vector<int> n;
  for (int i = 0; i < liste_->count(); ++i) n.push_back(liste_->item(i)->data(Qt::UserRole).toInt());
  return n;
}

bool Ident_Entrees_Engr_Cons::eventFilter(QObject* objet, QEvent* e) {
  if (objet == liste_ && e->type() == QEvent::KeyPress) {
    const int cle = static_cast<QKeyEvent*>(e)->key();
    if (cle == Qt::Key_Backspace || cle == Qt::Key_Delete || cle == Qt::Key_Cancel) {
      ExclureAnimal();
      return true;
    }
  }
  return Ident_Entrees_Cons::eventFilter(objet, e);
}

void Ident_Entrees_Engr_Cons::ExclureAnimal() {
  QListWidgetItem* item = liste_->currentItem();
  if (!item || !item->isSelected()) return;  // nothing to leave out: no question
  ui::bip();
  if (!ui::confirmer(this, QStringLiteral("CONFIRMATION DE L'EXCLUSION DE CET ANIMAL DE LA LISTE ?"),
                     QStringLiteral("Sortie d'un élément de la liste"), ui::Icone::Exclamation))
    return;
  delete liste_->takeItem(liste_->row(item));
}

void Ident_Entrees_Engr_Cons::Sortie() { ui::OuvrirFenetre(ui::noms::kIdentSortiesGr); }

void Ident_Entrees_Engr_Cons::enregistrer(int index) {
  const SaisieAnimal s = lireSaisie();
  // The hidden number box holds the first animal's number: a sheet that listed no animal is refused.
  if (numeroCorrectionRefuse(s.numero)) {
    ui::erreur(this, kMessageNumero);
    return;
  }
  if (!controlerSaisie(s, false)) return;

  BilanGroupe bilan;
  const Resultat resultat = enregistrerCorrectionGroupe(numerosListes(), chargee_, s, bilan);
  if (!resultat) {
    ui::erreur(this, q(resultat.message));
    return;
  }
  chargee_ = s;

  // A ram goes into the list of rams, where the user completes and saves it.
  if (rogner(s.categorie) == "Taureaux")
    for (std::size_t i = 0; i < bilan.animaux.size(); ++i) afficherListeBeliers(ident_->texte());

  if (index == 1) {
    if (ui::Grille* g = ui::grilleRegistre(); g && !bilan.animaux.empty()) {
      for (const AnimalCorrige& a : bilan.animaux) reecrireLigneRegistre(*g, a.n, true);
      ui::ombrerRegistre(*g);
    }
    partage::NumAnimalCourant = 0;
  } else if (index == 0) {
    // Every animal gets its own pedigree sheet, one after the other.
    for (const AnimalCorrige& a : bilan.animaux)
      ui::ouvrirGenealogieCons({a.n, a.numNational, std::to_string(a.bande), a.ordre, std::string()});
  }
  ui::decharger(kNomFicheGroupe);
}

}  // namespace korvel::entree
