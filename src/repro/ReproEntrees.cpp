/*
 * Records one lambing: it numbers the lambs by sex, shares the litter's weight, takes the lot,
 * category and birth details, and hands everything to a plan that is built first and executed
 * afterwards. Loading copies the event from the event sheet and the ewe from the selected row of
 * the reproduction window, so the save still has them if the event sheet is closed meanwhile. The
 * numbering state lives in numeration_: its actions read the boxes into it, work on it, then
 * redraw the boxes from it. lireSaisie gathers the boxes and the kept copies for Enregistrer,
 * which unloads the sheet after a successful save.
 */
#include "ReproEntrees.h"

#include <QComboBox>
#include <vector>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "CombosAgnelage.h"
#include "Chemins.h"
#include "Conversions.h"
#include "Dates.h"
#include "DelaisEtPlans.h"
#include "EditeursListes.h"
#include "EnrProposition.h"
#include "EvenementsRepro.h"
#include "Exploitation.h"
#include "FeuilleEvenementRepro.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "ListesEntree.h"
#include "Lots.h"
#include "Messages.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Repro.h"
#include "ReproSaisie.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::repro {
namespace {

// The design place of the sheet, in twips (client area 9735 x 6495).
constexpr int kGaucheAgnelage = 1200, kHautAgnelage = 1200, kLargeurAgnelage = 9825, kHauteurAgnelage = 6900;

// The editors of the "+" buttons (index 2, the hidden " Type", opens none).
QString editeurAgnelage(int i) {
  // The cases are the indices shared by combo1_ and plus_, so a combo and its "+" button must keep
  // the same number as the editor listed here.
  switch (i) {
    case 1: return ui::noms::kPropAnimRaces;
    case 3: return ui::noms::kPropTiersSanit;
    case 4: return ui::noms::kPropAnimCateg;
    case 5: return ui::noms::kPropAnimLots;
    default: return {};
  }
}

// Null when the event sheet is not open, which is a normal state here: callers test the result and
// fall back on the copies kept at loading.
Repro_Saisie* feuilleEvenement() { return qobject_cast<Repro_Saisie*>(ui::fenetre(kNomSaisie)); }

// The members are filled by position, and nearly all come from similar texts: a change in the
// order of EvenementAgnelage's members must be repeated here, as the compiler may not notice a
// swap.
EvenementAgnelage evenementDe(const SaisieRepro& s) {
  return {s.type, s.evenement, s.pere, s.reserve1, s.racePere, s.intervenant, s.observation, s.rang,
          s.date, s.dateVoir, s.dateTerme};
}

EvenementAgnelage evenementDe(const Repro_Saisie& f) { return evenementDe(f.lireSaisie()); }

// The event the ewe's own records are saved from: the lambing as the event sheet's "Enregistrer"
// read it; `sinon` when the sheet saved none.
EvenementAgnelage evenementDeLaBrebis(const Repro_Saisie& f, const EvenementAgnelage& sinon) {
  // The type tells whether a lambing was read by "Enregistrer"; anything else makes the caller's
  // own copy the answer.
  return f.agnelageEnregistre().type == Agnelage ? evenementDe(f.agnelageEnregistre()) : sinon;
}

std::string s(const QString& t) { return t.toStdString(); }

}  // namespace

// Gives a default BrebisAgnelage when the reproduction window is closed or no valid row is
// selected; row 0 is refused as well. The selected row is made the current one before its female
// and its breed, column 16, are read.
BrebisAgnelage brebisChoisieDansRepro() {
  BrebisAgnelage b;
  if (Repro* r = fenetreRepro()) {
    ui::Grille& g = *r->grille2();
    const int l = g.ligneSel();
    if (l >= 1 && l < g.lignes()) {
      g.setLigne(l);
      b.ligne = femelleDeLigne(g, l);
      b.race = s(g.texte(l, 16));
    }
  }
  return b;
}

// Boxes are created without a parent and receive one when a layout takes them. Those that no
// layout takes stay parentless and are left to the destructor, so a new box must either be placed
// or be added to the destructor's list.
Repro_Entrees::Repro_Entrees(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(kNomAgnelage);
  setWindowTitle(kTitreAgnelage);
  auto* racine = new QVBoxLayout(this);

  const auto ligne = [](QGridLayout* g, int r, int c, const QString& legende, QWidget* w, QWidget* bouton = nullptr) {
    g->addWidget(new QLabel(legende), r, c);
    g->addWidget(w, r, c + 1);
    if (bouton) g->addWidget(bouton, r, c + 2);
  };
  const auto boite = [](const QString& nom, bool actif = true) {
    auto* b = new QLineEdit;
    b->setObjectName(nom);
    b->setEnabled(actif);
    return b;
  };
  // In texte_, 0 is the ewe, 1 and 2 the locations, 3 stays unseen. In nb_, 0 is the lambing rank,
  // 1 to 3 the total, males and females, 4 and 5 the unseen counts, 6 the total weight and 7 the
  // unit weight. Only the total weight starts enabled.
  for (int k = 0; k < 4; ++k) texte_[k] = boite(QStringLiteral("Text_%1").arg(k), false);
  for (int k = 0; k < 8; ++k) nb_[k] = boite(QStringLiteral("TextNb_%1").arg(k), k == 6);
  nb_[1]->setText(QStringLiteral("0"));
  // The loop starts at 1 so that the indices match the editors' numbers; no combo or button is
  // made for 0.
  for (int k = 1; k < 6; ++k) {
    combo1_[k] = new QComboBox;
    combo1_[k]->setObjectName(QStringLiteral("Combo1_%1").arg(k));
    combo1_[k]->setEditable(true);
    combo1_[k]->setMinimumContentsLength(20);
    // Without this, pressing Enter on a typed text would add it to the list, which should hold
    // just the entries loaded into it.
    combo1_[k]->setInsertPolicy(QComboBox::NoInsert);
    plus_[k] = new QPushButton(QStringLiteral("+"));
    plus_[k]->setObjectName(QStringLiteral("CommandPlus_%1").arg(k));
    connect(plus_[k], &QPushButton::clicked, this, [this, k] { OuvrirEditeurListe(k); });
  }

  // The top strip: the ewe, her rank, the breed (the stillborn and mummified counts unseen).
  auto* haut = new QGroupBox(QStringLiteral(" Brebis"));
  haut->setObjectName(QStringLiteral("XFrame_0"));
  auto* gh = new QGridLayout(haut);
  ligne(gh, 0, 0, QStringLiteral(" Brebis"), texte_[0]);
  ligne(gh, 0, 2, QStringLiteral(" Rang agnelage"), nb_[0]);
  ligne(gh, 0, 4, QStringLiteral(" Race"), combo1_[1], plus_[1]);
  // Unseen but still part of the save: lireSaisie reads these two into comptes[3] and comptes[4].
  nb_[4]->hide();
  nb_[5]->hide();
  texte_[3]->hide();
  racine->addWidget(haut);

  // The numbering.
  auto* numerotation = new QGroupBox;
  numerotation->setObjectName(QStringLiteral("Frame2"));
  auto* gn = new QGridLayout(numerotation);
  for (int k = 0; k < 2; ++k) {
    optionPoids_[k] = new QRadioButton(k == 0 ? QStringLiteral("Poids total") : QStringLiteral("Poids unitaire"));
    optionPoids_[k]->setObjectName(QStringLiteral("OptionPoids_%1").arg(k));
    // Two radio buttons under one parent would otherwise exclude each other by themselves; here
    // ChoisirModePoids sets both states, since it also has to lock and unlock the boxes beside
    // them.
    optionPoids_[k]->setAutoExclusive(false);
    connect(optionPoids_[k], &QRadioButton::clicked, this, [this, k] { ChoisirModePoids(k); });
    gn->addWidget(optionPoids_[k], 0, 2 * k);
    gn->addWidget(nb_[6 + k], 0, 2 * k + 1);
  }
  ident_ = boite(QStringLiteral("TextIdent"), false);
  // Greyed: the tooltip says where the indicator is set.
  ident_->setToolTip(QString::fromUtf8(kPrefixeIncorrect).split(u'\r').last());
  ordre_ = boite(QStringLiteral("ComboOrdre"));
  listeOrdre_ = new QListWidget;
  listeOrdre_->setObjectName(QStringLiteral("ComboOrdreListe"));
  // Choosing a lamb in the list puts its number back in the box, which is where Numeroter and
  // RetirerAgneau read the number they work on. The signal also comes with an empty text when no
  // item is current, and the box is then left alone.
  connect(listeOrdre_, &QListWidget::currentTextChanged, this, [this](const QString& t) {
    if (!t.isEmpty()) ordre_->setText(t);
  });
  ligne(gn, 1, 0, QStringLiteral(" Ident  EDE"), ident_);
  gn->addWidget(ordre_, 2, 0, 1, 2);
  gn->addWidget(listeOrdre_, 3, 0, 3, 2);
  for (int k = 0; k < 2; ++k) {
    commandOrdre_[k] = new QPushButton(k == 0 ? QStringLiteral("Mâle") : QStringLiteral("Femelle"));
    commandOrdre_[k]->setObjectName(QStringLiteral("CommandOrdre_%1").arg(k));
    connect(commandOrdre_[k], &QPushButton::clicked, this, [this, k] { Numeroter(k); });
    // The filter lets Backspace on either button remove a lamb without going back to the number
    // box.
    commandOrdre_[k]->installEventFilter(this);
    gn->addWidget(commandOrdre_[k], 2, 2 + k);
  }
  ligne(gn, 3, 2, QStringLiteral(" Total"), nb_[1]);
  ligne(gn, 4, 2, QStringLiteral(" Mâles"), nb_[2]);
  ligne(gn, 5, 2, QStringLiteral(" Femelles"), nb_[3]);
  for (int k = 1; k < 4; ++k) nb_[k]->setEnabled(false);
  racine->addWidget(numerotation);

  // The lot.
  auto* lot = new QGroupBox;
  lot->setObjectName(QStringLiteral("XFrame_2"));
  auto* gl = new QGridLayout(lot);
  ligne(gl, 0, 0, QStringLiteral(" Catégorie"), combo1_[4], plus_[4]);
  ligne(gl, 1, 0, QStringLiteral(" Lot d'appartenance"), combo1_[5], plus_[5]);
  ligne(gl, 2, 0, QStringLiteral(" Localisation 1"), texte_[1]);
  ligne(gl, 3, 0, QStringLiteral(" Localisation 2"), texte_[2]);
  // In date_, commandDate_ and riche_, index 0 belongs to the birth and index 1 to the lot,
  // although the lot is laid out first.
  for (int k = 0; k < 2; ++k) {
    date_[k] = new ui::BoiteMasquee(QStringLiteral("##/##/####"), nullptr);
    date_[k]->setObjectName(QStringLiteral("MaskEdBoxDate_%1").arg(k));
    commandDate_[k] = new QPushButton(QStringLiteral("..."));
    commandDate_[k]->setObjectName(QStringLiteral("CommandDate_%1").arg(k));
    riche_[k] = new QTextEdit;
    riche_[k]->setObjectName(QStringLiteral("RichTextBox_%1").arg(k));
    // Only the plain text is saved, so pasted formatting is refused from the start.
    riche_[k]->setAcceptRichText(false);
    riche_[k]->setMaximumHeight(60);
  }
  ligne(gl, 4, 0, QStringLiteral(" Du"), date_[1], commandDate_[1]);
  ligne(gl, 5, 0, QStringLiteral(" Obs"), riche_[1]);
  combo1_[2]->hide();
  plus_[2]->hide();
  // This signal comes from the user's choice and not from a change made by code, which is why
  // chargement calls AfficherLot itself after selecting the current lot.
  connect(combo1_[5], &QComboBox::activated, this, [this](int) { AfficherLot(); });
  racine->addWidget(lot);

  // The birth.
  auto* naissance = new QGroupBox(QStringLiteral("Naissance"));
  naissance->setObjectName(QStringLiteral("XFrame_1"));
  auto* gb = new QGridLayout(naissance);
  heure_ = new ui::BoiteMasquee(QStringLiteral("##:##"), nullptr);
  heure_->setObjectName(QStringLiteral("MaskEdBoxHeure"));
  ligne(gb, 0, 0, QStringLiteral(" Date"), date_[0]);
  commandDate_[0]->hide();
  ligne(gb, 0, 2, QStringLiteral(" Heure"), heure_);
  ligne(gb, 1, 0, QStringLiteral(" Intervenant"), combo1_[3], plus_[3]);
  ligne(gb, 2, 0, QStringLiteral(" Obs"), riche_[0]);
  command1_ = new QPushButton(QStringLiteral("Enregistrement"));
  command1_->setObjectName(QStringLiteral("Command1"));
  connect(command1_, &QPushButton::clicked, this, [this] { Enregistrer(); });
  gb->addWidget(command1_, 3, 3);
  racine->addWidget(naissance);

  calendrier_ = new ui::FrameCalendrier(lot);
  calendrier_->placer(600, 240, 4095, 2775);
  for (int k = 0; k < 2; ++k) {
    calendrier_->lier(k, date_[k]);
    calendrier_->brancher(commandDate_[k], k);
  }

  // Behaviours of the boxes.
  for (int k = 0; k < 2; ++k) {
    ui::ReglesChamp* r = ui::installerChampDate(date_[k]);
    r->surSortie([this, k] {
      // A date kept in the birth box goes back to the event sheet, which records the lambing's date.
      if (k != 0 || date_[0]->estVide()) return;
      // The kept event takes the new date first, then the event sheet, if open, receives it. The
      // planned date is read back after that write, so that it reflects whatever the sheet made of
      // the new date. With the sheet closed, it is recomputed only if it was following the date:
      // an AgeSevrage of 70 would turn 01/03 into 10/05.
      evenement_.date = s(date_[0]->texte());
      if (Repro_Saisie* f = feuilleEvenement()) {
        f->date(0)->setTexteOuVider(date_[0]->texte());
        evenement_.dateVoir = s(f->date(1)->texte());
        sevrageSuivi_ = f->sevrageSuitLaDate();
      } else if (sevrageSuivi_) {
        // The event sheet closed: its planned weaning, computed, follows the date all the same.
        evenement_.dateVoir = ajouterJours(evenement_.date, lirePropViande().AgeSevrage);
      }
    });
  }
  ui::installerChampHeure(heure_);
  for (int k = 0; k < 4; ++k) ui::installerChampEffacable(texte_[k]);
  for (int k = 0; k < 8; ++k) {
    ui::ReglesChamp* r = k >= 6 ? ui::installerChampNombre(nb_[k]) : ui::installerChampChiffres(nb_[k]);
    if (k >= 6)
      r->surTouche([this, k](int cle) {
        // Erasing in one weight box gives the other box and its option back, undoing the lock set
        // by ChoisirModePoids or QuitterNombre. From box 6 this frees option 1 and box 7; from box
        // 7, option 0 and box 6. The false returned leaves the key to its usual effect in the box.
        if (cle == Qt::Key_Delete || cle == Qt::Key_Backspace) {
          const int autre = k == 6 ? 1 : 0;
          optionPoids_[autre]->setEnabled(true);
          nb_[6 + autre]->setEnabled(true);
        }
        return false;
      });
    r->surSortie([this, k] { QuitterNombre(k); });
  }
  ui::ReglesChamp* ro = ui::installerChampTexte(ordre_);
  // In the number box the erasing keys take a lamb off the list instead of deleting a character.
  ro->surTouche([this](int cle) {
    if (cle != Qt::Key_Backspace && cle != Qt::Key_Delete && cle != Qt::Key_Cancel) return false;
    RetirerAgneau(true);
    return true;
  });
  // Setting c to 0 drops the character. The length is tested before the new digit is added: with
  // "1234" a fifth digit is accepted, with "12345" a sixth is refused with a beep. Non-digits are
  // dropped silently, and the carriage return passes untouched.
  ro->surCaractere([this](int& c) {
    if (c == '\r') return;
    if (ordre_->text().size() > 4) {
      ui::bip();
      c = 0;
    } else if (c < '0' || c > '9') {
      c = 0;
    }
  });
}

// Backspace on a numbering button is consumed here, and the removal makes no beep. Any other key
// goes on to the base class, even after the beep for a number longer than five characters.
bool Repro_Entrees::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::KeyPress && (objet == commandOrdre_[0] || objet == commandOrdre_[1])) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Backspace) {
      RetirerAgneau(false);
      return true;
    }
    if (ordre_->text().size() > 5) ui::bip();
  }
  return ui::Feuille::eventFilter(objet, e);
}

bool Repro_Entrees::event(QEvent* e) {
  // Activation is the moment the user comes back from a list editor, so lists changed there are
  // refreshed here. The event still goes to the base class.
  if (e->type() == QEvent::WindowActivate) RechargerListesSaisie();
  return ui::Feuille::event(e);
}

// --- Loading ------------------------------------------------------------------------------------------

void Repro_Entrees::chargement() {
  MettreAuPremierPlan(kGaucheAgnelage, kHautAgnelage, kLargeurAgnelage, kHauteurAgnelage);
  setWindowTitle(windowTitle() + partage::SuffixeTitre);
  calendrier_->montrerDate(QDate::fromString(partage::DateDuJour, QStringLiteral("dd/MM/yyyy")));

  // The prefix comes from the farm's settings and the proposed number from record 1 of the Boucles
  // file; suivant is that number's numeric value, which lireSaisie passes on to the plan. All
  // three must be set before montrerNumerotation displays them.
  numeration_.prefixe = lireExplAdmin()[ExplAdmin::IndicatifEDE];
  ident_->setText(q(numeration_.prefixe));
  const EnrProposition boucles = FichierEnregistrements<EnrProposition>(chemins::Boucles).lire(1);
  numeration_.proposition = rogner(texteEcrit(boucles.Libelle));
  numeration_.suivant = static_cast<long>(valeurNumerique(numeration_.proposition));
  montrerNumerotation();

  // The lists have to be filled before the default category and the current lot are looked up in
  // them. A current lot absent from the list gives -1, and the lot's boxes then stay empty.
  remplirListesAgnelage(combo1_);
  afficherTexteListe(combo1_[4], QString::fromUtf8(kCategorieAgneaux));
  const int courant = combo1_[5]->findText(partage::LotCourant.trimmed());
  if (courant >= 0) {
    afficherTexteListe(combo1_[5], combo1_[5]->itemText(courant));
    AfficherLot();
  }
  legendeEtat_ = QStringLiteral("Etat au ") + partage::DateDuJour;

  // The event, from the event sheet, kept for the save.
  if (Repro_Saisie* f = feuilleEvenement()) {
    // evenement_ is what the sheet displays now, evenementBrebis_ what it last saved as a lambing,
    // or the same event if it saved none. sevrageSuivi_ remembers whether the planned date follows
    // the event's date, for use once that sheet is closed.
    evenement_ = evenementDe(*f);
    evenementBrebis_ = evenementDeLaBrebis(*f, evenement_);
    sevrageSuivi_ = f->sevrageSuitLaDate();
    // The ewe's whole number in sight, from its country code on.
    texte_[0]->setText(f->femelle());
    texte_[0]->setMinimumWidth(std::max(texte_[0]->minimumWidth(), ui::largeurBoiteTexte(texte_[0], texte_[0]->text())));
    texte_[0]->setCursorPosition(0);
    nb_[0]->setText(q(format00(valeurNumerique(evenement_.rang))));
    date_[0]->setTexteOuVider(q(evenement_.date));
  }
  // The ewe, from the selected row of the reproduction window, kept for the save.
  brebis_ = brebisChoisieDansRepro();
  // Built from brebis_, so it must come after the row has been read.
  genealogie_ = PreremplirGenealogieAgnelage(brebis_);
}

void Repro_Entrees::dechargement() {
  // These values are shared between windows and outlive the sheet; left set, they would still
  // apply to the next window that reads them.
  partage::FormAppelante.clear();
  partage::VueAgnelagesPrevus = 0;
}

void Repro_Entrees::RechargerListesSaisie() {
  // The request is cleared only once the reload has accepted it, so one that is not for these
  // lists is kept, and one already served is not repeated at the next activation.
  if (rechargerListeAgnelage(combo1_, partage::FormAppelante, false)) partage::FormAppelante.clear();
}

void Repro_Entrees::OuvrirEditeurListe(int i) { ui::OuvrirEditeurListe(editeurAgnelage(i)); }

void Repro_Entrees::AfficherLot() {
  // The item's data is the number lireLot reads the lot by. An entry without data, or a lot that
  // cannot be read, leaves the boxes as they were. The save reads the boxes and not the lot, so
  // changes made in them afterwards count.
  const QVariant donnee = combo1_[5]->currentData();
  if (!donnee.isValid()) return;
  const auto lot = lireLot(donnee.toInt());
  if (!lot) return;
  texte_[1]->setText(q(rogner(lot->Localisation1)));
  texte_[2]->setText(q(rogner(lot->Localisation2)));
  date_[1]->setTexteOuVider(q(lot->Du));
  riche_[1]->setPlainText(lignesEcran(rogner(lot->Observation)));
}

// --- Numbering, weights, counters ---------------------------------------------------------------------

void Repro_Entrees::montrerNumerotation() {
  // Every box drawn from numeration_ is rewritten except the total weight, nb_[6], which stays as
  // entered.
  ordre_->setText(q(numeration_.proposition));
  {
    // Rebuilding the list could otherwise change its current item and overwrite the proposal just
    // written to ordre_.
    const QSignalBlocker bloque(listeOrdre_);
    listeOrdre_->clear();
    for (const std::string& a : numeration_.agneaux) listeOrdre_->addItem(q(a));
  }
  nb_[1]->setText(q(numeration_.total));
  nb_[2]->setText(q(numeration_.males));
  nb_[3]->setText(q(numeration_.femelles));
  nb_[7]->setText(q(numeration_.poidsUnitaire));
}

void Repro_Entrees::Numeroter(int i) {
  // The user may have edited the boxes since the last redraw, so they are read back first. Index 0
  // is the male button. Only an added lamb redraws the sheet; after a duplicate the number box is
  // emptied and focused for another number.
  numeration_.proposition = s(ordre_->text());
  numeration_.poidsTotal = s(nb_[6]->text());
  numeration_.poidsUnitaire = s(nb_[7]->text());
  switch (numeroterAgneau(numeration_, i == 0)) {
    case IssueNumerotation::Bip: ui::bip(); return;
    case IssueNumerotation::PrefixeIncorrect:
      ui::erreur(this, QString::fromUtf8(kPrefixeIncorrect));
      return;
    case IssueNumerotation::Doublon:
      ui::erreur(this, QString::fromUtf8(kNumeroExiste));
      ordre_->clear();
      ordre_->setFocus(Qt::OtherFocusReason);
      return;
    case IssueNumerotation::Ajoute: montrerNumerotation(); return;
  }
}

void Repro_Entrees::RetirerAgneau(bool bip) {
  numeration_.proposition = s(ordre_->text());
  // The result is the number of lambs taken off, and the caller chooses whether each one is
  // signalled by a beep.
  const int retires = retirerAgneau(numeration_);
  if (bip)
    for (int k = 0; k < retires; ++k) ui::bip();
  // montrerNumerotation writes poidsUnitaire back to nb_[7]; taking the box's text just before
  // keeps the displayed unit weight through a removal. QuitterNombre works it out again when a
  // weight box is left.
  const std::string unitaire = s(nb_[7]->text());
  numeration_.poidsUnitaire = unitaire;
  montrerNumerotation();
}

void Repro_Entrees::ChoisirModePoids(int i) {
  // Index 0 is the total weight in nb_[6], index 1 the unit weight in nb_[7], so nb_[7 - i] is the
  // other box. The chosen option is checked explicitly because a click on a non-exclusive button
  // that is already checked would clear it.
  optionPoids_[i]->setChecked(true);
  optionPoids_[1 - i]->setChecked(false);
  QLineEdit* choisie = nb_[6 + i];
  QLineEdit* autre = nb_[7 - i];
  if (nb_[6]->text().isEmpty()) optionPoids_[1]->setEnabled(true);
  if (nb_[7]->text().isEmpty()) optionPoids_[0]->setEnabled(true);
  // A weight already entered on the other side wins over an empty chosen box: the boxes keep their
  // state until that weight is erased.
  if (!autre->text().isEmpty() && choisie->text().isEmpty()) return;
  choisie->setEnabled(true);
  autre->setEnabled(false);
  // Only one weight is entered and the other is derived from it, so the other option is locked
  // until Delete or Backspace is pressed in a weight box.
  optionPoids_[1 - i]->setEnabled(false);
  choisie->setFocus(Qt::OtherFocusReason);
}

void Repro_Entrees::QuitterNombre(int i) {
  ui::RetablirCouleurChamp(nb_[i]);
  // The weight just left determines the other: with 2 lambs, a total of 9 gives 4.5 each, and 4.5
  // each gives 9. Requiring a total above 0 prevents a division by zero, and with no lamb numbered
  // yet nothing is derived or locked. The derived box is disabled so that the two cannot disagree.
  const double total = valeurNumerique(s(nb_[1]->text()));
  if (i == 6 && total > 0 && valeurNumerique(s(nb_[6]->text())) > 0) {
    const double poids = valeurNumerique(s(nb_[6]->text()));
    nb_[6]->setText(q(formatDecimales(poids)));
    nb_[7]->setText(q(formatDecimales(poids / total)));
    nb_[7]->setEnabled(false);
    optionPoids_[1]->setEnabled(false);
  } else if (i == 7 && total > 0 && valeurNumerique(s(nb_[7]->text())) > 0) {
    const double unitaire = valeurNumerique(s(nb_[7]->text()));
    nb_[7]->setText(q(formatDecimales(unitaire)));
    nb_[6]->setText(q(formatDecimales(unitaire * total)));
    nb_[6]->setEnabled(false);
    optionPoids_[0]->setEnabled(false);
  }
  numeration_.poidsUnitaire = s(nb_[7]->text());
  // Done on leaving any of the eight boxes, not just the weights. The lambs' total fills both slot
  // 0 and slot 7.
  etat_[0] = nb_[1]->text();
  etat_[1] = nb_[2]->text();
  etat_[2] = nb_[3]->text();
  etat_[7] = nb_[1]->text();
}

// --- The save -----------------------------------------------------------------------------------------

SaisieAgnelage Repro_Entrees::lireSaisie() {
  SaisieAgnelage x;
  x.brebis = brebis_;
  // The event as the event sheet holds it now; closed, as it was when this sheet loaded.
  x.evenement = evenement_;
  x.evenementBrebis = evenementBrebis_;
  // An open event sheet has the last word, since it may have changed after this sheet loaded. If
  // it holds no saved lambing, the ewe's records fall back on the copy kept at loading.
  if (Repro_Saisie* f = feuilleEvenement()) {
    x.evenement = evenementDe(*f);
    x.evenementBrebis = evenementDeLaBrebis(*f, evenementBrebis_);
  }
  x.agneaux = numeration_.agneaux;
  x.rang = s(nb_[0]->text());
  // Shifted by one: comptes[0] is nb_[1], the total, and comptes[4] is nb_[5]. The rank, nb_[0],
  // is passed separately.
  for (int k = 0; k < 5; ++k) x.comptes[static_cast<std::size_t>(k)] = s(nb_[k + 1]->text());
  x.poidsTotal = s(nb_[6]->text());
  x.poidsUnitaire = s(nb_[7]->text());
  x.race = s(combo1_[1]->currentText());
  x.type = s(combo1_[2]->currentText());
  x.intervenant = s(combo1_[3]->currentText());
  x.categorie = s(combo1_[4]->currentText());
  x.lot = s(combo1_[5]->currentText());
  x.localisation1 = s(texte_[1]->text());
  x.localisation2 = s(texte_[2]->text());
  x.lotDu = s(date_[1]->texte());
  x.observationLot = lignesFichier(riche_[1]->toPlainText());
  x.dateNaissance = s(date_[0]->texte());
  x.heureNaissance = s(heure_->texte());
  x.observationNaissance = lignesFichier(riche_[0]->toPlainText());
  for (int k = 0; k < 12; ++k) x.etat[static_cast<std::size_t>(k)] = s(etat_[static_cast<std::size_t>(k)]);
  x.genealogie = genealogie_;
  x.numeroOrdreSuivant = numeration_.suivant;
  return x;
}

Repro_Entrees::~Repro_Entrees() {
  // The boxes kept unseen (the stillborn and mummified counts, the fourth text box, the calendar
  // button of the birth date, the category's neighbours) are in no layout: nothing else deletes them.
  std::vector<QWidget*> boites;
  // Lists the kinds of box that can remain outside a layout; the date, hour and text boxes are all
  // placed and need no entry.
  for (QWidget* w : texte_) boites.push_back(w);
  for (QWidget* w : nb_) boites.push_back(w);
  for (QWidget* w : combo1_) boites.push_back(w);
  for (QWidget* w : plus_) boites.push_back(w);
  for (QWidget* w : commandDate_) boites.push_back(w);
  for (QWidget* w : commandOrdre_) boites.push_back(w);
  boites.push_back(ident_);
  boites.push_back(ordre_);
  boites.push_back(command1_);
  // A box with a parent is deleted by Qt along with it. The null test covers index 0 of the combos
  // and "+" buttons.
  for (QWidget* w : boites)
    if (w && !w->parent()) delete w;
}

void Repro_Entrees::Enregistrer() {
  // Set once a failed save has left part of its writes behind; a second run would then record that
  // part twice.
  if (enregistre_) return;
  // A missing date or weight only asks for confirmation, whereas an empty category stops the save.
  if (valeurNumerique(s(date_[0]->texte())) == 0 &&
      !ui::confirmer(this, ui::kQuestionDateNaissance, ui::kTitreDateNaissance, ui::Icone::Exclamation))
    return;
  if (valeurNumerique(s(nb_[6]->text())) == 0 &&
      !ui::confirmer(this, kQuestionPoidsNaissance, kTitrePoidsNaissance, ui::Icone::Exclamation))
    return;
  if (combo1_[4]->currentText().trimmed().isEmpty()) {
    ui::erreur(this, ui::kMessageCategorie);
    combo1_[4]->setFocus(Qt::OtherFocusReason);
    return;
  }
  PlanAgnelage plan;
  // A refused plan ends here, before executerPlanAgnelage is called, and the sheet stays open for
  // correction.
  if (const Resultat r = planifierAgnelage(lireSaisie(), plan); !r) {
    ui::erreur(this, q(r.message));
    return;
  }
  // The plan's state texts replace the sheet's, so a new attempt after a failed execution starts
  // from them through lireSaisie.
  for (int k = 0; k < 12; ++k) etat_[static_cast<std::size_t>(k)] = q(plan.etat[static_cast<std::size_t>(k)]);
  bool toutRepris = true;
  if (const Resultat r = executerPlanAgnelage(plan, &toutRepris); !r) {
    // Taken back whole, the lambing can be saved by a new click; part of it kept, it cannot be
    // saved a second time.
    if (!toutRepris) {
      enregistre_ = true;
      command1_->setEnabled(false);
    }
    ui::erreur(this, q(r.message));
    return;
  }
  // The last animal of the plan becomes the current one for the other windows; without animals the
  // current one is unchanged. The number has to fit in 16 bits.
  if (!plan.animaux.empty()) partage::NumAnimalCourant = static_cast<std::int16_t>(plan.animaux.back());

  // A lambing saved "with a health intervention": the intervention sheet takes the event sheet
  // and the ewe's row while they are still there.
  if (partage::AvecInterventionSanitaire == -1 && ui::estDisponible(kNomInterventions)) {
    // Only this sheet is unloaded, and Recharge is not called: it would empty Grid2 and unload the
    // child windows the intervention sheet reads from. No member is used once the sheet has
    // unloaded itself, here or below.
    ui::decharger(kNomAgnelage);
    ui::OuvrirFenetre(kNomInterventions);
    return;
  }
  ui::decharger(kNomSaisie);
  ui::decharger(kNomAgnelage);
  // Comes last so that Grid1 is rebuilt with the new lambing; nothing is done if the reproduction
  // window is closed.
  if (Repro* r = fenetreRepro()) r->Recharge();
}

}  // namespace korvel::repro
