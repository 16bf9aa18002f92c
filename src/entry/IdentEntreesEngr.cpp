/*
 * Enters a group of animals bought together. Each number added becomes an item of ordre_, with its
 * weight as item data, while the counts, weights and prices of the group live as text in the
 * number boxes, so the widgets themselves are the state. Numeroter, AjoutRapide and RecompterOrdre
 * must keep the items and the counters in step, and CalculerPoids derives the dependent amounts.
 * Enregistrer reads everything into one SaisieGroupe, and enregistrerGroupe writes it and calls
 * back for the register rows. The lists are reloaded when the window becomes active again.
 */
#include "Chemins.h"
#include "Conversions.h"
#include "IdentEntreesEngr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "EditeursListes.h"
#include "FicheEntree.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "ListesEntree.h"
#include "ListeEnBloc.h"
#include "Lots.h"
#include "Messages.h"
#include "Partage.h"
#include "ReglesEntree.h"
#include "AnnuaireFenetres.h"
#include "Suppression.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::entree {
namespace {

// Ten characters. Numeroter relies on this length when it compares the first sixteen characters of
// an entry, and choisirFournisseur when it completes a reference to ten.
constexpr const char* kMasqueEDE = "??_###_###";
const QString kNumeroExiste = QStringLiteral(
    "NUMERO NATIONAL D'IDENTIFICATION\rCe numéro existe déjà\rEnregistrement impossible");

std::string st(const QString& t) { return t.toStdString(); }

// Positions and sizes are given in twips throughout construire and turned into pixels here; they
// are relative to the parent widget, so moving a box to another frame means new coordinates.
void poser(QWidget* w, int gauche, int haut, int largeur, int hauteur = 315) {
  w->setGeometry(ui::twipsEnPixels(gauche), ui::twipsEnPixels(haut), ui::twipsEnPixels(largeur),
                 ui::twipsEnPixels(hauteur));
}

QLabel* legende(QWidget* parent, const QString& nom, const QString& texte, int gauche, int haut, int largeur = 1500) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  poser(l, gauche, haut, largeur);
  return l;
}

void griserBoite(QLineEdit* b) {
  b->setEnabled(false);
  ui::colorerChamp(b, QColor(224, 224, 224));
}

double valeur(const QLineEdit* b) { return nombreEnTete(st(b->text())); }

}  // namespace

Ident_Entrees_Engr::Ident_Entrees_Engr(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kIdentEntreesEngr);
  construire();
}

// Builds the window by hand, frames first because the boxes are placed inside them. Array elements
// that are not displayed are created all the same and hidden: lireGroupe reads some of them, such
// as combo_[2], nb_[4], heure_[1] and riche_[0], and loops over whole arrays would otherwise meet
// missing widgets.
void Ident_Entrees_Engr::construire() {
  setWindowTitle(QStringLiteral("Trevane - Korvel - Entrée groupée"));
  QFont police = font();
  police.setPointSize(8);
  setFont(police);
  setFixedSize(ui::twipsEnPixels(10680), ui::twipsEnPixels(7200));
  auto* f = new QGroupBox(QStringLiteral("Fiche d'identification"), this);
  f->setObjectName("IdentFrame1");
  poser(f, 0, 0, 10680, 7200);

  // The purchase.
  auto* m = new QGroupBox(f);
  m->setObjectName("MvtFrame1");
  poser(m, 120, 240, 5040, 3480);
  legende(m, "MvtLabel1_4", QStringLiteral(" Origine achat"), 120, 240);
  legende(m, "MvtLabel1_10", QStringLiteral(" Transporteur"), 120, 660);
  legende(m, "MvtLabel1_11", QStringLiteral(" Véhicule"), 120, 1080);
  legende(m, "MvtLabel1_1", QStringLiteral(" Facture"), 120, 1500);
  legende(m, "MvtLabel1_7", QStringLiteral(" Prix tot."), 120, 1920);
  legende(m, "MvtLabel1_8", QStringLiteral(" Prix unit."), 2640, 1920, 1000);
  legende(m, "MvtLabel1_5", QStringLiteral(" Observation"), 120, 2340);

  // Dates, birth, lot.
  auto* l = new QGroupBox(f);
  l->setObjectName("LotFrame1");
  poser(l, 5280, 2640, 5280, 3780);
  legende(f, "MvtLabel1_2", QStringLiteral(" Date Entrée"), 5400, 240);
  legende(f, "MvtLabel1_9", QStringLiteral(" Heure"), 8940, 240, 600);
  legende(f, "MvtLabel1_13", QStringLiteral(" Naissance"), 5400, 660);
  legende(f, "MvtLabel1_17", QStringLiteral(" Poids tot. naissance"), 5400, 1080, 2200);
  legende(f, "MvtLabel1_18", QStringLiteral(" Poids indiv. naissance"), 5400, 1500, 2200);
  legende(l, "LotLabel1_5", QStringLiteral(" Catégorie"), 120, 240);
  legende(l, "LotLabel1_1", QStringLiteral(" Lot d'appartenance"), 120, 1080, 1760);
  legende(l, "LotLabel1_0", QStringLiteral(" Localisation 1"), 120, 1500);
  legende(l, "LotLabel1_4", QStringLiteral(" Localisation 2"), 120, 1920);
  legende(l, "LotLabel1_2", QStringLiteral(" Du"), 120, 2340, 500);
  legende(l, "MvtLabel1_16", QStringLiteral(" Observation"), 120, 2760);

  // The numbering frame.
  auto* n = new QGroupBox(f);
  n->setObjectName("Frame4");
  poser(n, 120, 3840, 5040, 2640);

  const char* textesIdent[9] = {"", "", "", " Ident  EDE", " Race", "", " Mâles", " Femelles", " Total"};
  struct Place { QWidget* p; int g, h; };
  const Place placesIdent[9] = {{f, 0, 0}, {f, 0, 0}, {f, 0, 0}, {n, 120, 960}, {l, 120, 660},
                                {f, 0, 0}, {f, 120, 6600}, {f, 2040, 6600}, {f, 3960, 6600}};
  for (int k = 0; k < 9; ++k) {
    // An empty caption means no label for that index; its place in the table only keeps the
    // numbering, so indexes 3, 4, 6, 7 and 8 are created.
    if (!*textesIdent[k]) continue;
    QLabel* e = legende(placesIdent[k].p, st(ui::nomIndice("IdentLabel1", k)).c_str(),
                        QString::fromUtf8(textesIdent[k]), placesIdent[k].g, placesIdent[k].h, 1000);
    // Releasing the mouse on one of these captions runs AjoutRapide, through eventFilter. The
    // labels made by the plain legende calls above have no such effect.
    e->installEventFilter(this);
  }

  // Combo boxes and their "+" buttons.
  const struct { QWidget* p; int g, h; bool liste; } combos[8] = {
      {f, 0, 0, true},       {l, 1920, 660, true}, {f, 0, 0, true},       {f, 0, 0, true},
      {m, 1680, 240, false}, {m, 1680, 660, false}, {l, 1920, 240, true}, {l, 1920, 1080, true}};
  for (int k = 0; k < 8; ++k) {
    // The lot list may hold a full lot file (32,767 lots): a long list, filled in one step.
    combo_[k] = k == 7 ? ui::nouvelleListeLongue(combos[k].p) : new QComboBox(combos[k].p);
    // Placed by hand, it keeps its design width as any other list (fitted to its items, it would
    // take their width whenever they change).
    if (k == 7) combo_[k]->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    combo_[k]->setObjectName(ui::nomIndice("Combo1", k));
    poser(combo_[k], combos[k].g, combos[k].h, combos[k].p == l ? 2900 : 3000);
    // The two combo boxes not limited to their list, supplier and carrier, accept free text.
    // NoInsert keeps Enter from adding that text to the list, and without a completer Qt does not
    // finish the typed text with a listed entry.
    if (!combos[k].liste) {
      combo_[k]->setEditable(true);
      combo_[k]->setInsertPolicy(QComboBox::NoInsert);
      combo_[k]->setCompleter(nullptr);
    }
    plus_[k] = new QPushButton(QStringLiteral("+"), combos[k].p);
    plus_[k]->setObjectName(ui::nomIndice("CommandPlus", k));
    poser(plus_[k], combos[k].g + (combos[k].p == l ? 2960 : 3060), combos[k].h, 255);
    ui::grossirPlus(plus_[k]);
    // Combo boxes 0, 2 and 3 have no place on this sheet and stay hidden with their buttons.
    const bool visible = k == 1 || k >= 4;
    combo_[k]->setVisible(visible);
    plus_[k]->setVisible(visible && k != 2);
    if (k != 2 && visible)
      connect(plus_[k], &QPushButton::clicked, this, [k] { ui::OuvrirEditeurListe(editeurDuBouton(k)); });
  }
  // The signal also comes for index -1, when nothing is selected; choisirFournisseur leaves the
  // prefix alone then, as the lot handler below leaves the lot details.
  connect(combo_[4], &QComboBox::currentIndexChanged, this, [this](int) { choisirFournisseur(); });
  connect(combo_[7], &QComboBox::currentIndexChanged, this, [this](int) {
    const QVariant d = combo_[7]->currentData();
    if (!d.isValid()) return;
    if (const auto lot = lireLot(d.toInt())) afficherDetailsLot(*lot, texte_[4], texte_[5], date_[4], riche_[2]);
  });

  // Text boxes: Text(2), Text(3) in the purchase; Text(4), Text(5) the lot's places.
  for (int k = 0; k < 6; ++k) {
    QWidget* parent = k < 4 ? static_cast<QWidget*>(m) : l;
    texte_[k] = new QLineEdit(parent);
    texte_[k]->setObjectName(ui::nomIndice("Text", k));
    if (k < 2) texte_[k]->hide();
  }
  poser(texte_[2], 1680, 1080, 1500);
  poser(texte_[3], 1680, 1500, 1500);
  poser(texte_[4], 1920, 1500, 2900);
  poser(texte_[5], 1920, 1920, 2900);
  griserBoite(texte_[4]);
  griserBoite(texte_[5]);
  // The boxes from 2 on get the character filter; 0 and 1 are hidden and take no typing.
  for (int k = 2; k < 6; ++k)
    ui::installerChampEffacable(texte_[k])->surCaractere([k](int& c) { c = FiltrerMajuscules(k, c); });

  // Number boxes.
  for (int k = 0; k < 15; ++k) {
    nb_[k] = new QLineEdit(f);
    nb_[k]->setObjectName(ui::nomIndice("TextNb", k));
    nb_[k]->hide();
  }
  // The boxes in use, with their frame and place: 1 to 3 are the total, male and female counts, 6
  // and 7 the total and unit weights, 8 and 9 the total and unit prices, 10 and 11 the total and
  // individual birth weights.
  const struct { int k; QWidget* p; int g, h; } nombres[] = {
      {1, f, 4920, 6600}, {2, f, 1080, 6600}, {3, f, 3000, 6600}, {6, n, 1680, 240}, {7, n, 1680, 600},
      {8, m, 1680, 1920}, {9, m, 3720, 1920}, {10, f, 7440, 1080}, {11, f, 7440, 1500}};
  for (const auto& p : nombres) {
    nb_[p.k]->setParent(p.p);
    poser(nb_[p.k], p.g, p.h, 855);
    // Qt hides a widget when its parent changes, so it must be shown again after setParent.
    nb_[p.k]->show();
  }
  nb_[14]->setText(QStringLiteral("1"));
  // The three counts, the unit price and the total birth weight are results worked out by the
  // sheet, not typed.
  for (int k : {1, 2, 3, 9, 10}) griserBoite(nb_[k]);
  // At the start only the total weight can be typed; choosing the unit weight option opens this
  // box through ChoisirModePoids.
  nb_[7]->setEnabled(false);
  for (int k = 0; k < 15; ++k) {
    ui::ReglesChamp* r = ui::installerChampNombre(nb_[k]);
    if (k == 6 || k == 7) {
      r->surCaractere([](int& c) {
        if (c == '.') c = 0;  // the weights are typed whole
      });
      // Emptying a weight box opens the other mode again.
      r->surTouche([this, k](int cle) {
        // Either key reopens the other weight. For box 6, the total, autre is 1: option 1 and box
        // 7 are enabled again.
        if (cle == Qt::Key_Backspace || cle == Qt::Key_Delete) {
          const int autre = k == 6 ? 1 : 0;
          optionPoids_[autre]->setEnabled(true);
          nb_[autre == 1 ? 7 : 6]->setEnabled(true);
        }
        return false;
      });
      r->surEntree([this, k] {
        // The option that goes with the box: 6 gives 0, the total weight, and 7 gives 1, the unit
        // weight.
        const int propre = k - 6;
        {
          const QSignalBlocker b0(optionPoids_[0]), b1(optionPoids_[1]);
          optionPoids_[propre]->setChecked(true);
        }
        // A setChecked call does not emit clicked, so the work of the option's click has to be
        // called explicitly.
        ChoisirModePoids(propre);
        nb_[k == 6 ? 7 : 6]->setEnabled(false);
      });
    }
    // Installed on every number box, but only boxes 6, 7, 8 and 11 lead to a calculation; leaving
    // another one just copies the counts and restores its colour.
    r->surSortie([this, k] { CalculerPoids(k); });
  }
  // Box 14 follows the total count by itself, including counts changed by code, because
  // textChanged is emitted for setText as well; lireGroupe takes nbAnimaux from it.
  connect(nb_[1], &QLineEdit::textChanged, this, [this](const QString& t) { nb_[14]->setText(t); });

  // The state counters of the group, never shown.
  auto* etat = new QGroupBox(QStringLiteral("Etat au"), f);
  etat->setObjectName("FrameEtat");
  etat->hide();
  for (int k = 0; k < 12; ++k) {
    nbGr_[k] = new QLineEdit(etat);
    nbGr_[k]->setObjectName(ui::nomIndice("TextNbGr", k));
  }

  // The weight options.
  for (int k = 0; k < 2; ++k) {
    optionPoids_[k] = new QRadioButton(k == 0 ? QStringLiteral("Poids total") : QStringLiteral("Poids unitaire"), n);
    optionPoids_[k]->setObjectName(ui::nomIndice("OptionPoids", k));
    optionPoids_[k]->setAutoExclusive(true);
    poser(optionPoids_[k], 120, 240 + 360 * k, 1500, 300);
    connect(optionPoids_[k], &QRadioButton::clicked, this, [this, k] { ChoisirModePoids(k); });
  }

  // The EDE prefix, its list, the numbers and their buttons.
  ident_ = new ui::BoiteMasquee(QString::fromLatin1(kMasqueEDE), n);
  ident_->setObjectName("MaskEdBoxIdent");
  poser(ident_, 1200, 960, 1300);
  ui::ReglesChamp* ri = ui::installerChampTexte(ident_);
  ri->surCaractere([this](int& c) {
    if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
    // Backspace empties the whole prefix, and setting c to 0 drops the character so that nothing
    // more is done with it.
    if (c == ui::kRetourArriere) {
      ui::bip();
      ident_->vider();
      ident_->setFocus(Qt::OtherFocusReason);
      c = 0;
    }
  });
  listeEDE_ = new QListWidget(n);
  listeEDE_->setObjectName("ListEDE");
  poser(listeEDE_, 120, 1320, 2400, 1200);
  connect(listeEDE_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* i) { ident_->setTexte(i->text()); });
  ordre_ = new QComboBox(n);
  ordre_->setObjectName("ComboOrdre");
  ordre_->setEditable(true);
  // The items of this box are the animals to save. Without NoInsert, Enter would add the typed
  // text as an animal that no counter knows.
  ordre_->setInsertPolicy(QComboBox::NoInsert);
  ordre_->setCompleter(nullptr);
  poser(ordre_, 2640, 960, 2280);
  ui::ReglesChamp* ro = ui::equiper(ordre_);
  ro->surTouche([this](int cle) {
    if (cle != Qt::Key_Backspace && cle != Qt::Key_Delete && cle != Qt::Key_Cancel) return false;
    // Backspace never shortens the number: with Delete it removes the entry the box names.
    RecompterOrdre();
    return true;
  });
  ro->surCaractere([this](int& c) {
    // At five characters further typing beeps, whatever the key; below that, anything but a digit
    // is dropped without a sound.
    if (ordre_->currentText().size() > 4) {
      ui::bip();
      c = 0;
    } else if (c < '0' || c > '9') {
      c = 0;
    }
  });
  // Leaving the box pads a short number with zeros, the same completion Numeroter makes before
  // reading it.
  ro->surSortie([this] { completerOrdre(); });
  for (int k = 0; k < 2; ++k) {
    commandOrdre_[k] = new QPushButton(k == 0 ? QStringLiteral("Mâle") : QStringLiteral("Femelle"), n);
    commandOrdre_[k]->setObjectName(ui::nomIndice("CommandOrdre", k));
    poser(commandOrdre_[k], 2640, 1800 + 420 * k, 1100, 375);
    // The button index is the sex passed on: 0 for male, 1 for female.
    connect(commandOrdre_[k], &QPushButton::clicked, this, [this, k] { Numeroter(k); });
  }

  // Dates and hours.
  const struct { int k; QWidget* p; int g, h; } dates[] = {{0, f, 7440, 240}, {3, f, 7440, 660}, {4, l, 1920, 2340}};
  for (int k = 0; k < 5; ++k) {
    date_[k] = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), f);
    date_[k]->setObjectName(ui::nomIndice("MaskEdBoxDate", k));
    date_[k]->hide();
  }
  calendrier_ = new ui::FrameCalendrier(f);
  calendrier_->placer(5400, 2760, 4095, 2775);
  for (const auto& d : dates) {
    date_[d.k]->setParent(d.p);
    poser(date_[d.k], d.g, d.h, 1100);
    date_[d.k]->show();
    ui::installerChampDate(date_[d.k]);
    auto* b = new QPushButton(QStringLiteral("..."), d.p);
    b->setObjectName(ui::nomIndice("CommandDate", d.k));
    poser(b, d.g + 1140, d.h, 315);
    // The box and its button are given to the calendar under the same number, d.k, which is how a
    // chosen date finds its box.
    calendrier_->lier(d.k, date_[d.k]);
    calendrier_->brancher(b, d.k);
  }
  for (int k = 0; k < 2; ++k) {
    heure_[k] = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueHeure), f);
    heure_[k]->setObjectName(ui::nomIndice("MaskEdBoxHeure", k));
    poser(heure_[k], 9600, 240, 700);
    ui::installerChampHeure(heure_[k]);
  }
  heure_[1]->hide();

  sevre_ = new QCheckBox(QStringLiteral("Sevré"), f);
  sevre_->setObjectName(QStringLiteral("CheckSevré"));
  poser(sevre_, 9600, 660, 1000, 300);

  for (int k = 0; k < 3; ++k) {
    riche_[k] = new QTextEdit(k == 1 ? static_cast<QWidget*>(m) : l);
    riche_[k]->setObjectName(ui::nomIndice("RichTextBox", k));
    riche_[k]->setAcceptRichText(false);
    riche_[k]->setTabChangesFocus(true);
  }
  poser(riche_[1], 1680, 2340, 3200, 1000);
  poser(riche_[2], 1920, 2760, 3200, 900);
  riche_[0]->hide();

  for (int k = 0; k < 2; ++k) {
    command1_[k] = new QPushButton(k == 0 ? QStringLiteral("Suite (Généalogie)") : QStringLiteral("Enregistrement"), f);
    command1_[k]->setObjectName(ui::nomIndice("Command1", k));
    poser(command1_[k], 8520, 6540, 1800, 495);
    // Both buttons run the same save, without regard to their index; the first one is hidden
    // below.
    connect(command1_[k], &QPushButton::clicked, this, [this] { Enregistrer(); });
  }
  command1_[0]->hide();

  const std::vector<QWidget*> tab = {combo_[4], combo_[5], texte_[2], texte_[3], nb_[8],    riche_[1],
                                     ident_,    date_[0],  heure_[0], date_[3],  nb_[11],   combo_[6],
                                     combo_[7], date_[4],  riche_[2], command1_[1]};
  // Tab order is set pair by pair along the list, so a widget added to the list takes its place
  // between its two neighbours.
  for (std::size_t i = 1; i < tab.size(); ++i) QWidget::setTabOrder(tab[i - 1], tab[i]);
}

void Ident_Entrees_Engr::remplirEDE() {
  // Emptied first, since the list is filled again after each change of the suppliers and would
  // otherwise hold them twice.
  listeEDE_->clear();
  for (const std::string& r : referencesTiers(compteurs::TiersFournAnim)) listeEDE_->addItem(q(r));
}

void Ident_Entrees_Engr::chargement() {
  MettreAuPremierPlan(1200, 600, 10680, 7200);
  ui::InitialiserSaisieDatee(calendrier_, date_[0]);
  date_[4]->setTexteOuVider(partage::DateDuJour);
  setWindowTitle(windowTitle() + partage::SuffixeTitre);
  remplirRaces(combo_[1], false);
  remplirListe(combo_[4], listeTiers(compteurs::TiersFournAnim, true));
  remplirEDE();
  remplirListe(combo_[5], listeTiers(compteurs::TiersFournDiv, false));
  remplirListe(combo_[6], listeReference(chemins::Categories, true));
  remplirListeLots(combo_[7]);
  ident_->setFocus(Qt::OtherFocusReason);
}

// A caller name left behind would otherwise be seen by the next window that reloads its lists.
void Ident_Entrees_Engr::dechargement() { partage::FormAppelante.clear(); }

bool Ident_Entrees_Engr::event(QEvent* e) {
  // Coming back from a list editor activates this window, which is when the changed list is read
  // again; an activation with no known caller name reloads nothing.
  if (e->type() == QEvent::WindowActivate) RechargerListesSaisie();
  return ui::Feuille::event(e);
}

bool Ident_Entrees_Engr::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel*>(o)) AjoutRapide();
  // The event is passed on after AjoutRapide, so the label still receives its mouse release.
  return ui::Feuille::eventFilter(o, e);
}

void Ident_Entrees_Engr::RechargerListesSaisie() {
  const QString appelante = partage::FormAppelante;
  if (appelante == ui::noms::kPropAnimRaces) {
    remplirRaces(combo_[1], true);
  } else if (appelante == ui::noms::kPropTiersFournAnim) {
    const auto fournisseurs = listeTiers(compteurs::TiersFournAnim, false);
    remplirListe(combo_[4], fournisseurs);
    // The first supplier of the reloaded list is shown; with an empty list the text is left alone.
    if (!fournisseurs.empty()) combo_[4]->setEditText(q(fournisseurs.front().texte));
    remplirEDE();
  } else if (appelante == ui::noms::kPropTiersFournDiv) {
    remplirListe(combo_[5], listeTiers(compteurs::TiersFournDiv, false));
  } else if (appelante == ui::noms::kPropAnimCateg) {
    remplirListe(combo_[6], listeReference(chemins::Categories, true));
  } else if (appelante == ui::noms::kPropAnimLots) {
    // After the list is refilled, the details of lot record 1 are displayed, unless that record
    // cannot be read or its name marks it as deleted.
    remplirListeLots(combo_[7]);
    if (const auto lot = lireLot(1); lot && !estSupprime(lot->NomLot))
      afficherDetailsLot(*lot, texte_[4], texte_[5], date_[4], riche_[2]);
  } else {
    return;
  }
  // Reached only when a list was reloaded. An unknown name returns above and is left in
  // FormAppelante.
  partage::FormAppelante.clear();
}

void Ident_Entrees_Engr::choisirFournisseur() {
  const QVariant d = combo_[4]->currentData();
  if (!d.isValid()) return;
  // The combo item carries the supplier's record number as its data, so the record is read
  // directly, without searching for the displayed text.
  const EnrTiers t = FichierEnregistrements<EnrTiers>(std::string(compteurs::TiersFournAnim.fichier)).lire(d.toInt());
  ident_->setTexte(q(completerA(t.Reference, 10)));  // a reference that does not fit leaves the box
}

// --- Weights ----------------------------------------------------------------------------------

void Ident_Entrees_Engr::ChoisirModePoids(int k) {
  if (nb_[6]->text().isEmpty()) optionPoids_[1]->setEnabled(true);
  if (nb_[7]->text().isEmpty()) optionPoids_[0]->setEnabled(true);
  QLineEdit* propre = nb_[6 + k];
  QLineEdit* autre = nb_[7 - k];
  // With the other weight filled and this one empty, the mode is not changed, so the weight
  // already typed stays open to editing until it is erased.
  if (!autre->text().isEmpty() && propre->text().isEmpty()) return;
  propre->setEnabled(true);
  autre->setEnabled(false);
  optionPoids_[1 - k]->setEnabled(false);
  propre->setFocus(Qt::OtherFocusReason);
}

void Ident_Entrees_Engr::CalculerPoids(int k) {
  const double n = valeur(nb_[1]);
  // With no animal numbered yet, nothing is derived, which also keeps the divisions below from
  // having a zero divisor.
  if (n > 0) {
    // The total leads: 1000 for 4 animals gives a unit weight of 250, and the unit box and its
    // option are closed. Box 7 works the other way, 250 times 4 giving 1000, and closes the total.
    if (k == 6 && valeur(nb_[6]) > 0) {
      nb_[6]->setText(q(motifDeuxDecimales(valeur(nb_[6]))));
      nb_[7]->setText(q(motifDeuxDecimales(valeur(nb_[6]) / n)));
      nb_[7]->setEnabled(false);
      optionPoids_[1]->setEnabled(false);
    } else if (k == 7 && valeur(nb_[7]) > 0) {
      nb_[7]->setText(q(motifDeuxDecimales(valeur(nb_[7]))));
      nb_[6]->setText(q(motifDeuxDecimales(valeur(nb_[7]) * n)));
      nb_[6]->setEnabled(false);
      optionPoids_[0]->setEnabled(false);
    } else if (k == 8 && valeur(nb_[8]) > 0) {
      // The price goes from total to unit: 900 for 3 animals gives 300 in box 9.
      nb_[8]->setText(q(motifDeuxDecimales(valeur(nb_[8]))));
      nb_[9]->setText(q(motifDeuxDecimales(valeur(nb_[8]) / n)));
    } else if (k == 11 && valeur(nb_[11]) > 0) {
      // The birth weight goes from one animal to the group: 40 each for 3 animals gives 120 in box
      // 10.
      nb_[11]->setText(q(motifDeuxDecimales(valeur(nb_[11]))));
      nb_[10]->setText(q(motifDeuxDecimales(valeur(nb_[11]) * n)));
    }
  }
  // Done even when nothing was computed, so state counters 0 to 2 repeat the total, male and
  // female counts after each number box is left.
  for (int i = 0; i < 3; ++i) nbGr_[i]->setText(nb_[1 + i]->text());
  ui::RetablirCouleurChamp(nb_[k]);
}

// --- Numbering --------------------------------------------------------------------------------

void Ident_Entrees_Engr::completerOrdre() {
  // A short number is padded on the left to five digits, 42 becoming 00042. An empty box stays
  // empty and does not become 00000.
  QString t = ordre_->currentText();
  if (t.isEmpty()) return;
  while (t.size() < 5) t.prepend('0');
  ordre_->setEditText(t);
}

// The counter is the text of the box itself: it is read, changed by delta and written back, with
// no separate variable to keep in step.
void Ident_Entrees_Engr::compter(QLineEdit* b, int delta) { b->setText(q(motifEntier(valeur(b) + delta))); }

// Adds the typed number to the group as one animal of sex s. The refusals come first; then the
// counts go up, the weights and unit price are brought up to date, and the entry is added with its
// weight.
void Ident_Entrees_Engr::Numeroter(int s) {
  completerOrdre();  // the button takes the focus: a short number is completed first
  const QString saisi = ordre_->currentText();
  if (saisi.size() != 5) {
    ui::bip();
    return;
  }
  // Prefix of ten characters, an underscore and five digits make sixteen, such as
  // AB_123_456_00042.
  const QString numero = ident_->texte() + '_' + saisi;
  auto refuser = [&] {
    ui::erreur(this, kNumeroExiste);
    ordre_->setEditText(QString());
    ordre_->setFocus(Qt::OtherFocusReason);
  };
  // The first sixteen characters leave out the sex ending: AB_123_456_00042 is refused whether the
  // list holds it with -M or with -F. The list is searched as well as the stored numbers because
  // its animals are not saved yet.
  for (int i = 0; i < ordre_->count(); ++i)
    if (ordre_->itemText(i).left(16) == numero) return refuser();
  if (numeroEnregistre(rogner(st(numero)))) return refuser();

  // Counted only once both searches have let the number through, so a refusal leaves the counters
  // unchanged.
  compter(nb_[s == 0 ? 2 : 3], 1);
  compter(nb_[1], 1);
  // Already includes the animal being added, so the first one divides by 1 and not by 0.
  const double n = valeur(nb_[1]);
  double w = 0;
  bool poidsPose = false;
  if (optionPoids_[1]->isChecked() && valeur(nb_[7]) > 0) {
    // A unit weight typed is kept: the total follows it and the animal takes it.
    w = valeur(nb_[7]);
    nb_[6]->setText(q(motifDeuxDecimales(w * n)));
    poidsPose = true;
  } else if (valeur(nb_[6]) > 0) {
    // A typed total is shared out anew with each animal: 900 gives 450 for two and 300 for three.
    w = valeur(nb_[6]) / n;
    nb_[7]->setText(q(motifEntierOuVide(w)));
    poidsPose = true;
  }
  if (valeur(nb_[8]) > 0) nb_[9]->setText(q(motifPrix(valeur(nb_[8]) / n)));
  // The entry carries a weight only in unit weight mode. Otherwise it is stored with 0, and the
  // group's total still goes to the save through box 6.
  if (!optionPoids_[1]->isChecked() || !poidsPose) w = 0;
  ordre_->addItem(numero + (s == 0 ? QStringLiteral("-M") : QStringLiteral("-F")),
                  static_cast<int>(arrondiAuPair(w)));
  // No entry stays selected and the text is emptied, ready for the next number.
  ordre_->setCurrentIndex(-1);
  ordre_->setEditText(QString());
}

// Removes the entry whose full text is in the box, normally one picked from the list, and lowers
// its counters. Digits that equal no entry remove nothing; in both cases the box is emptied at the
// end.
void Ident_Entrees_Engr::RecompterOrdre() {
  const QString saisi = ordre_->currentText();
  const int nb = ordre_->count();
  // i counts the entries there were at the start, k is the position looked at. After a removal the
  // next entry slides into k, so k does not advance. With three entries and the second removed,
  // the third is examined at position 1.
  for (int i = 0, k = 0; i < nb; ++i) {
    const QString entree = ordre_->itemText(k);
    if (!saisi.isEmpty() && entree == saisi) {
      compter(nb_[1], -1);
      if (entree.endsWith('M')) compter(nb_[2], -1);
      if (entree.endsWith('F')) compter(nb_[3], -1);
      ordre_->removeItem(k);
    } else {
      ++k;
    }
  }
  ordre_->setCurrentIndex(-1);
  ordre_->setEditText(QString());
}

// Adds the five typed digits alone, without prefix or sex ending, when a caption is clicked.
void Ident_Entrees_Engr::AjoutRapide() {
  const QString saisi = ordre_->currentText();
  // Five characters and a value of at least 1000 are needed: 01000 is accepted, while 00999 and
  // 1000 get a beep and stay in the box.
  if (nombreEnTete(st(saisi)) < 1000 || saisi.size() != 5) {
    ui::bip();
    return;
  }
  for (int i = 0; i < ordre_->count(); ++i)
    if (ordre_->itemText(i) == saisi) {
      ui::bip();
      ordre_->setEditText(QString());
      return;
    }
  // Item data 0: an animal added this way carries no weight of its own.
  ordre_->addItem(saisi, 0);
  ordre_->setCurrentIndex(-1);
  ordre_->setEditText(QString());
  // The bare number counts as a male, and in the total.
  compter(nb_[2], 1);
  compter(nb_[1], 1);
}

// --- Save -------------------------------------------------------------------------------------

SaisieGroupe Ident_Entrees_Engr::lireGroupe() const {
  SaisieGroupe g;
  // The animals are taken in list order, with the weight kept as item data. Enregistrer depends on
  // this order when it removes the saved ones from the front of the list.
  for (int i = 0; i < ordre_->count(); ++i) g.animaux.push_back({st(ordre_->itemText(i)), ordre_->itemData(i).toInt()});
  g.total = st(nb_[1]->text());
  g.males = st(nb_[2]->text());
  g.femelles = st(nb_[3]->text());
  g.cache4 = st(nb_[4]->text());
  g.cache5 = st(nb_[5]->text());
  g.poidsTotal = st(nb_[6]->text());
  g.prixTotal = st(nb_[8]->text());
  g.prixUnitaire = st(nb_[9]->text());
  g.poidsNaissance = st(nb_[11]->text());
  g.nbAnimaux = st(nb_[14]->text());
  // The twelve counters are added by position, so their order in nbGr_ is the order in etat.
  for (QLineEdit* b : nbGr_) g.etat.push_back(st(b->text()));
  g.race = st(combo_[1]->currentText());
  g.type = st(combo_[2]->currentText());
  g.origineAchat = st(combo_[4]->currentText());
  g.transporteur = st(combo_[5]->currentText());
  g.categorie = st(combo_[6]->currentText());
  g.lot = st(combo_[7]->currentText());
  g.vehicule = st(texte_[2]->text());
  g.facture = st(texte_[3]->text());
  g.localisation1 = st(texte_[4]->text());
  g.localisation2 = st(texte_[5]->text());
  g.dateEntree = st(date_[0]->texte());
  g.heureEntree = st(heure_[0]->texte());
  g.dateNaissance = st(date_[3]->texte());
  g.heureNaissance = st(heure_[1]->texte());
  g.lotDu = st(date_[4]->texte());
  g.observationNaissance = lignesFichier(riche_[0]->toPlainText());
  g.observation = lignesFichier(riche_[1]->toPlainText());
  g.observationLot = lignesFichier(riche_[2]->toPlainText());
  g.sevre = sevre_->isChecked() ? 1 : 0;
  return g;
}

// Saves the whole group and closes the sheet if that succeeds. A missing category stops it before
// anything is written. The group is read once, after the state counters are set, and enCours_ is a
// member so that what it holds lasts from one click to the next.
void Ident_Entrees_Engr::Enregistrer() {
  // The state counters take every animal numbered, the last ones too.
  for (int i = 0; i < 3; ++i) nbGr_[i]->setText(nb_[1 + i]->text());
  if (rogner(st(combo_[6]->currentText())).empty()) {
    ui::erreur(this, ui::kMessageCategorie);
    combo_[6]->setFocus(Qt::OtherFocusReason);
    return;
  }
  // These three must be set before lireGroupe reads the counters; 10 and 11 repeat the male and
  // female counts held in 1 and 2.
  nbGr_[9]->setText(QStringLiteral("00"));
  nbGr_[10]->setText(nbGr_[1]->text());
  nbGr_[11]->setText(nbGr_[2]->text());
  const SaisieGroupe g = lireGroupe();
  int enregistres = 0;
  // The callback receives a record number and adds its register row. NumAnimalCourant names that
  // animal while the row is built and goes back to 0 afterwards, so no animal of the group stays
  // current.
  const Resultat r = enregistrerGroupe(g, lirePlans(), enregistres, enCours_, [&](int n) {
    partage::NumAnimalCourant = static_cast<std::int16_t>(n);
    FicheEntree::ajouterLigneRegistre(n);
    partage::NumAnimalCourant = 0;
  });
  if (!r) {
    // The animals saved leave the list, so that a second save does not create them twice.
    for (int i = 0; i < enregistres; ++i) ordre_->removeItem(0);
    ui::erreur(this, q(r.message));
    // The sheet stays open with the animals still to be saved, and the next click goes on with
    // those.
    return;
  }
  ui::decharger(objectName());
}

}  // namespace korvel::entree
