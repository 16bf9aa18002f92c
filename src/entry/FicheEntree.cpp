/*
 * Builds the entry sheet of one animal in two forms, new animal and consultation, and carries data
 * between its boxes, the choice lists and the register grid. construire creates the controls and
 * installerComportements then attaches their rules and signals, so it has to run second.
 * lireSaisie gathers the boxes, hidden ones included, into a SaisieAnimal, and controlerSaisie
 * decides whether such an entry may go on to be saved. The controls sit in arrays whose indexes
 * carry meaning across all these methods: lot is combo 7, the animal count is number box 4. Lists
 * are filled with their signals blocked, so filling never counts as a choice by the user.
 */
#include "Conversions.h"
#include "FicheEntree.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QValidator>

#include "BoiteMasquee.h"
#include "Chemins.h"
#include "FichierEnregistrements.h"
#include "Calendrier.h"
#include "Champs.h"
#include "EditeursListes.h"
#include "Grille.h"
#include "LigneRegistre.h"
#include "ListeEnBloc.h"
#include "Messages.h"
#include "Partage.h"
#include "ReglesEntree.h"
#include "Suppression.h"
#include "Texte.h"
#include "TextesLots.h"
#include "NomsFenetres.h"

namespace korvel::entree {
namespace {

// Height of a box, a combo and a small button, in twips.
constexpr int kHauteur = 315;
const QColor kGris(224, 224, 224);

std::string s(const QString& t) { return t.toStdString(); }

// Place and size in twips inside the parent, a box's height unless told.
void placer(QWidget* w, int gauche, int haut, int largeur, int hauteur = kHauteur) {
  ui::placerControle(w, gauche, haut, largeur, hauteur);
}

QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, int gauche, int haut, int largeur = 1200) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  placer(l, gauche, haut, largeur);
  return l;
}

// Refuses a text that would mark the animal deleted or break the hand-off file, pasted or typed.
class ValidateurSaisissable : public QValidator {
 public:
  using QValidator::QValidator;
  // Invalid, rather than Intermediate, makes the box refuse the keystroke or the paste at once and
  // keep its former text.
  State validate(QString& texte, int&) const override {
    return texteSaisissable(texte.toStdString()) ? Acceptable : Invalid;
  }
};

// A box closed to typing, greyed.
void griser(QLineEdit* b) {
  // Read only rather than disabled: the code still fills the box, and its text can still be
  // selected and copied.
  b->setReadOnly(true);
  ui::colorerChamp(b, kGris);
}

// A remark box: CR LF line ends in the files, plain lines on the screen.
std::string texteRiche(const QTextEdit* t) { return lignesFichier(t->toPlainText()); }

}  // namespace

// The index is that of the list beside the button. Origin (3) and supplier (4) share one editor;
// the hidden type list (2) has none and gives an empty name.
QString editeurDuBouton(int index) {
  switch (index) {
    case 0: return ui::noms::kPropAnimEntrees;
    case 1: return ui::noms::kPropAnimRaces;
    case 3:
    case 4: return ui::noms::kPropTiersFournAnim;
    case 5: return ui::noms::kPropTiersFournDiv;
    case 6: return ui::noms::kPropAnimCateg;
    case 7: return ui::noms::kPropAnimLots;
    default: return {};
  }
}

// The controls must exist before their behaviours are installed, since installerComportements uses
// them without testing any pointer.
FicheEntree::FicheEntree(Modele modele, QWidget* parent) : ui::Feuille(parent), modele_(modele) {
  construire();
  installerComportements();
}

void FicheEntree::construire() {
  // Both forms create the same controls and hide those they do not show, so the other methods can
  // use any index without a null test. The one exception is command2_, made for the consultation
  // sheet only.
  const bool cons = modele_ == Modele::Consultation;
  setWindowTitle(cons ? QStringLiteral("Trevane - Korvel - Entrée d'un animal") : QStringLiteral("Trevane - Korvel"));
  const int largeur = cons ? 9525 : 9705, hauteur = cons ? 6510 : 6660;
  setFixedSize(ui::twipsEnPixels(largeur), ui::twipsEnPixels(hauteur));
  QFont police = font();
  police.setPointSize(8);  // the design's type size: the captions fit their places
  setFont(police);

  // The visible part of the sheet.
  identFrame_ = new QGroupBox(cons ? QStringLiteral("Fiche d'identification")
                                   : QStringLiteral("Fiche d'identification - Entrée Reproducteur"),
                              this);
  identFrame_->setObjectName("IdentFrame1");
  placer(identFrame_, cons ? 0 : 120, cons ? 0 : 120, 9495, 6495);
  QWidget* f = identFrame_;

  etiquette(f, "IdentLabel1_0", QStringLiteral(" N° individuel"), 120, 360);
  ident_ = new ui::BoiteMasquee(f);
  ident_->setObjectName("MaskEdBoxIdent");
  placer(ident_, 1320, 360, cons ? 2775 : 2175);

  auto* frameNumero = new QGroupBox(f);
  frameNumero->setObjectName("FrameNumero");
  placer(frameNumero, cons ? 4200 : 3600, 240, 2895, 495);
  auto* groupeNumero = new QButtonGroup(this);
  const char* formats[3] = {"Nouveau", "Ancien", "Libre"};
  for (int k = 0; k < 3; ++k) {
    optionNumero_[k] = new QRadioButton(QString::fromLatin1(formats[k]), frameNumero);
    optionNumero_[k]->setObjectName(ui::nomIndice("OptionNumero", k));
    placer(optionNumero_[k], 60 + 960 * k, 120, k == 0 ? 1020 : 900, 300);
    // The button's id is also the index of its number format, the value handed to
    // ui::masqueFormatNumero when a format is chosen or the number emptied.
    groupeNumero->addButton(optionNumero_[k], k);
  }
  // The consultation sheet starts on the free format without a mask, the new animal's on the first
  // format. setChecked does not emit clicked, the signal ChoisirFormatNumero is tied to, so the
  // mask is set by hand on the next line.
  optionNumero_[cons ? 2 : 0]->setChecked(true);
  ident_->setMasque(cons ? QString() : *ui::masqueFormatNumero(0));

  auto* frame4 = new QGroupBox(f);
  frame4->setObjectName("Frame4");
  groupeSexe_ = new QButtonGroup(this);
  const char* sexes[3] = {"M", "F", "MF"};
  for (int k = 0; k < 3; ++k) {
    option2_[k] = new QRadioButton(QString::fromLatin1(sexes[k]), frame4);
    option2_[k]->setObjectName(ui::nomIndice("Option2", k));
    groupeSexe_->addButton(option2_[k], k);
  }
  if (cons) {
    placer(frame4, 7440, 360, 1935, 375);
    placer(option2_[0], 0, 20, 615, 300);
    placer(option2_[1], 720, 0, 615, 300);
  } else {
    placer(frame4, 6600, 240, 2415, 495);
    placer(option2_[0], 240, 120, 615, 300);
    placer(option2_[1], 960, 120, 615, 300);
    // A new animal starts as F, while the consultation sheet starts with no sex ticked.
    option2_[1]->setChecked(true);
  }
  placer(option2_[2], 1680, 120, 615, 300);
  // Hidden on both sheets, yet lireSaisie still reads it on the consultation sheet, so an animal
  // stored as MF can keep that value.
  option2_[2]->hide();

  etiquette(f, "IdentLabel1_1", QStringLiteral(" Date Entrée"), 120, 840);
  etiquette(f, "IdentLabel1_2", QStringLiteral(" Heure"), 3120, 840, 700);
  etiquette(f, "IdentLabel1_3", QStringLiteral(" Naissance"), 120, 1320);
  etiquette(f, "IdentLabel1_4", QStringLiteral(" Race"), 120, 1800, 1000);
  auto* labelType = etiquette(f, "IdentLabel1_5", QStringLiteral(" Type"), 4680, 1800, 900);
  labelType->hide();

  auto* frame5 = new QGroupBox(f);
  frame5->setObjectName("Frame5");
  placer(frame5, 5280, 840, 3975, 855);
  sevre_ = new QCheckBox(QStringLiteral("Sevré"), frame5);
  sevre_->setObjectName(QStringLiteral("CheckSevré"));
  placer(sevre_, 2520, 240, 1215, 300);
  sevre_->setChecked(true);
  auto* groupeDestination = new QButtonGroup(this);
  option1_[0] = new QRadioButton(QStringLiteral("Reproduction"), frame5);
  option1_[1] = new QRadioButton(QStringLiteral(" Engraissement"), frame5);
  for (int k = 0; k < 2; ++k) {
    option1_[k]->setObjectName(ui::nomIndice("Option1", k));
    groupeDestination->addButton(option1_[k], k);
  }
  if (cons) {
    placer(option1_[0], 0, 0, 1815, 300);
    placer(option1_[1], 0, 360, 1815, 300);
  } else {
    placer(option1_[0], 120, 240, 1815, 300);
    placer(option1_[1], 120, 480, 1815, 300);
    option1_[0]->hide();
    option1_[1]->hide();
    option1_[1]->setEnabled(false);
    // Both destination buttons are hidden on this sheet, so the one ticked here settles what
    // lireSaisie returns: 0, reproduction.
    option1_[0]->setChecked(true);
  }

  // The purchase.
  auto* m = new QGroupBox(f);
  m->setObjectName("MvtFrame1");
  placer(m, 120, 2160, 4815, 3555);
  etiquette(m, "MvtLabel1_0", QStringLiteral(" Origine achat"), 120, 240);
  etiquette(m, "MvtLabel1_1", QStringLiteral(" Transporteur"), 120, 720);
  etiquette(m, "MvtLabel1_2", QStringLiteral(" Véhicule"), 120, 1080);
  etiquette(m, "MvtLabel1_4", QStringLiteral(" Facture"), 120, 1560);
  auto* labelNb = etiquette(m, "MvtLabel1_5", QStringLiteral(" Nb animaux"), 2520, 1560);
  etiquette(m, "MvtLabel1_3", cons ? QStringLiteral(" Poids total") : QStringLiteral(" Poids"), 120, 1920);
  auto* labelPoidsUnit = etiquette(m, "MvtLabel1_6", QStringLiteral(" Poids unit."), 2520, 1920);
  etiquette(m, "MvtLabel1_7", QStringLiteral(" Prix"), 120, 2280);
  auto* labelPrixUnit = etiquette(m, "MvtLabel1_8", QStringLiteral(" Prix unit."), 2520, 2280);
  etiquette(m, "MvtLabel1_9", QStringLiteral(" Observation"), 120, 2640);

  // Category and lot.
  auto* l = new QGroupBox(f);
  l->setObjectName("LotFrame1");
  placer(l, 5040, 2160, 4335, 4215);
  etiquette(l, "LotLabel1_2", QStringLiteral(" Catégorie"), 120, 240);
  etiquette(l, "LotLabel1_3", QStringLiteral(" Lot d'appartenance"), 120, 960, 2000);
  etiquette(l, "LotLabel1_0", cons ? QStringLiteral(" Localisation   1") : QStringLiteral(" Localisation 1"), 120, 1680, 2000);
  etiquette(l, "LotLabel1_1", QStringLiteral(" Localisation 2"), 120, 2400, 2000);
  etiquette(l, "LotLabel1_4", QStringLiteral(" Du"), 120, 3120, 360);
  etiquette(l, "LotLabel1_5", QStringLiteral(" Observation"), 120, 3600);

  // The birth details, below the edge of the sheet, and the band and order boxes: never seen.
  naissanceFrame_ = new QGroupBox(QStringLiteral("Naissance"), this);
  naissanceFrame_->setObjectName("NaissanceFrame1");
  placer(naissanceFrame_, cons ? 0 : 240, cons ? 6600 : 6720, 9360, 3015);
  // Hidden but still in use: lireSaisie takes from this frame the notification, the passport, the
  // birth hour and weight, the origin and the help given at birth.
  naissanceFrame_->hide();
  QWidget* n = naissanceFrame_;
  frame6_ = new QGroupBox(QStringLiteral("Frame6"), this);
  frame6_->setObjectName("Frame6");
  placer(frame6_, cons ? 1920 : 5520, cons ? 1440 : 960, 6495, 1095);
  frame6_->hide();

  // Combo boxes, each with its "+" button.
  struct PlaceCombo {
    // Places are relative to the parent frame, not to the window, so moving a frame carries its
    // lists and their buttons along.
    QWidget* parent;
    int gauche, haut, largeur, gauchePlus, hautPlus;
  };
  const PlaceCombo places[8] = {
      {n, 1320, 1800, 3015, 4440, 1800},  // 0 entry cause
      {f, 1200, 1800, 3015, 4320, 1800},  // 1 breed
      {f, 5640, 1800, 3015, 8880, 1800},  // 2 type (hidden)
      {n, 1320, 2280, 3015, 4440, 2280},  // 3 origin
      {m, 1320, 240, 3015, 4440, 240},    // 4 supplier
      {m, 1320, 720, 3015, 4440, 720},    // 5 carrier
      {l, 360, 480, 3015, 3480, 480},     // 6 category
      {l, 360, 1200, 3015, 3480, 1200},   // 7 lot
  };
  for (int k = 0; k < 8; ++k) {
    const PlaceCombo& p = places[k];
    // The lot list may hold a full lot file (32,767 lots): a long list, filled in one step.
    combo_[k] = k == 7 ? ui::nouvelleListeLongue(p.parent) : new QComboBox(p.parent);
    // Placed by hand, it keeps its design width as any other list (fitted to its items, it would
    // take their width whenever they change).
    if (k == 7) combo_[k]->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    combo_[k]->setObjectName(ui::nomIndice("Combo1", k));
    placer(combo_[k], p.gauche, p.haut, p.largeur);
    // On the new animal's sheet the breed, category and lot are chosen from their list only.
    const bool liste = !cons && (k == 1 || k == 6 || k == 7);
    if (!liste) {
      // Free typing is allowed, but NoInsert keeps a typed text out of the list and the removed
      // completer leaves what is typed unchanged.
      combo_[k]->setEditable(true);
      combo_[k]->setInsertPolicy(QComboBox::NoInsert);
      combo_[k]->setCompleter(nullptr);
      if (cons) combo_[k]->setEditText(QStringLiteral("Combo1"));
    }
    plus_[k] = new QPushButton(QStringLiteral("+"), p.parent);
    plus_[k]->setObjectName(ui::nomIndice("CommandPlus", k));
    placer(plus_[k], p.gauchePlus, p.hautPlus, 255);
  }
  combo_[2]->hide();
  plus_[2]->hide();

  // Dates and their calendar buttons.
  struct PlaceDate {
    QWidget* parent;
    int gauche, haut, gaucheBouton;
  };
  // In order: entry, notification, passport, birth, and start of the stay in the lot. lireSaisie
  // and the calendar use the same indexes.
  const PlaceDate dates[5] = {{f, 1320, 840, 2400}, {n, 1320, 360, 2400}, {n, 1320, 840, 2400},
                              {f, 1320, 1320, 2400}, {l, 480, 3120, 1560}};
  for (int k = 0; k < 5; ++k) {
    date_[k] = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), dates[k].parent);
    date_[k]->setObjectName(ui::nomIndice("MaskEdBoxDate", k));
    placer(date_[k], dates[k].gauche, dates[k].haut, 1095);
    boutonDate_[k] = new QPushButton(QStringLiteral("..."), dates[k].parent);
    boutonDate_[k]->setObjectName(ui::nomIndice("CommandDate", k));
    placer(boutonDate_[k], dates[k].gaucheBouton, dates[k].haut, 315);
  }
  check1_[0] = new QCheckBox(QStringLiteral(" Notification"), n);
  check1_[1] = new QCheckBox(QStringLiteral(" Passeport"), n);
  for (int k = 0; k < 2; ++k) {
    check1_[k]->setObjectName(ui::nomIndice("Check1", k));
    placer(check1_[k], 120, 360 + 480 * k, 1215, 300);
  }

  // Hour 0 is that of the entry, hour 1 that of the birth, which sits in the hidden frame.
  heure_[0] = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueHeure), f);
  placer(heure_[0], 3840, 840, 615);
  heure_[1] = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueHeure), n);
  placer(heure_[1], 3120, 360, 615);
  for (int k = 0; k < 2; ++k) heure_[k]->setObjectName(ui::nomIndice("MaskEdBoxHeure", k));
  etiquette(n, "NaissLabel1_0", QStringLiteral(" Heure"), 2400, 360, 700);
  etiquette(n, "NaissLabel1_1", QStringLiteral(" Intervenant"), 120, 840);
  etiquette(n, "NaissLabel1_2", QStringLiteral(" Obs"), 120, 1320, 600);

  // Text boxes.
  texte_[0] = new QLineEdit(QStringLiteral("FR"), frame6_);
  placer(texte_[0], 120, 240, 495);
  texte_[0]->setMaxLength(2);
  texte_[0]->setAlignment(Qt::AlignCenter);
  texte_[1] = new QLineEdit(frame6_);
  placer(texte_[1], 2400, 240, 855);
  texte_[1]->setMaxLength(5);
  texte_[2] = new QLineEdit(m);
  placer(texte_[2], 1320, 1080, 1095);
  texte_[3] = new QLineEdit(m);
  placer(texte_[3], 1320, 1560, 855);
  texte_[4] = new QLineEdit(l);
  placer(texte_[4], 360, 1920, 3015);
  texte_[5] = new QLineEdit(l);
  placer(texte_[5], 360, 2640, 3015);
  // The two localisations belong to the chosen lot: afficherDetailsLot fills them, and they are
  // not typed here.
  griser(texte_[4]);
  griser(texte_[5]);
  for (int k = 0; k < 6; ++k) texte_[k]->setObjectName(ui::nomIndice("Text", k));

  // Number boxes.
  struct PlaceNombre {
    QWidget* parent;
    int gauche, haut, largeur;
  };
  // In order: entry weight, band, order, birth weight, number of animals, purchase weight, unit
  // weight, price, unit price. CalculerPrixUnitaire depends on 4 to 8 keeping these places.
  const PlaceNombre nombres[9] = {{n, 5640, 1320, 855},  {frame6_, 720, 240, 615}, {frame6_, 1440, 240, 855},
                                  {n, 5640, 1800, 855},  {m, 3720, 1560, cons ? 375 : 255},
                                  {m, 1320, 1920, 855},  {m, 3720, 1920, 855},     {m, 1320, 2280, 855},
                                  {m, 3720, 2280, 855}};
  for (int k = 0; k < 9; ++k) {
    nb_[k] = new QLineEdit(nombres[k].parent);
    nb_[k]->setObjectName(ui::nomIndice("TextNb", k));
    placer(nb_[k], nombres[k].gauche, nombres[k].haut, nombres[k].largeur);
  }
  nb_[1]->setMaxLength(4);
  nb_[1]->setAlignment(Qt::AlignRight);
  nb_[2]->setMaxLength(5);
  // One animal by default. The new animal's sheet hides this box, but the unit weight and unit
  // price are still worked out from it.
  nb_[4]->setText(QStringLiteral("01"));
  for (int k : {4, 6, 8}) griser(nb_[k]);
  if (!cons) {
    for (QWidget* w : std::initializer_list<QWidget*>{nb_[4], nb_[6], nb_[8], labelNb, labelPoidsUnit, labelPrixUnit})
      w->hide();
  }

  // Remarks.
  riche_[0] = new QTextEdit(n);
  placer(riche_[0], 720, 1320, 3495, 855);
  riche_[1] = new QTextEdit(m);
  placer(riche_[1], 1320, 2640, 3255, 735);
  riche_[2] = new QTextEdit(l);
  placer(riche_[2], 1320, 3600, 2895, 495);
  for (int k = 0; k < 3; ++k) {
    riche_[k]->setObjectName(ui::nomIndice("RichTextBox", k));
    // Only the plain text is read back and stored, so formatting pasted in would be lost; it is
    // refused from the start.
    riche_[k]->setAcceptRichText(false);
    // Tab would otherwise be typed into the remark and stop the walk through the boxes set up
    // below.
    riche_[k]->setTabChangesFocus(true);
  }

  // The birth frame's option groups, photo button and empty frame.
  auto* frame2 = new QGroupBox(QStringLiteral("Sexe"), n);
  frame2->setObjectName("Frame2");
  placer(frame2, 4560, 480, 2775, 855);
  auto* groupeSexeNaissance = new QButtonGroup(this);
  const char* sexesNaissance[5] = {"FF", "MF", "FM", "MA", "FA"};
  for (int k = 3; k < 8; ++k) {
    option2_[k] = new QRadioButton(QString::fromLatin1(sexesNaissance[k - 3]), frame2);
    option2_[k]->setObjectName(ui::nomIndice("Option2", k));
    placer(option2_[k], 60 + 540 * (k - 3), 360, 525, 300);
    // A group of its own, with ids 3 to 7: a choice here does not untick M, F or MF, and
    // lireSaisie does not look at these buttons.
    groupeSexeNaissance->addButton(option2_[k], k);
  }
  auto* frame1 = new QGroupBox(n);
  frame1->setObjectName("Frame1");
  placer(frame1, 7560, 240, 1695, 1815);
  groupeAide_ = new QButtonGroup(this);
  const char* aides[5] = {"1- Sans aide", "2- Aide facile", "3- Aide difficile", "4- Césarienne", "5- Embryotomie"};
  for (int k = 0; k < 5; ++k) {
    option3_[k] = new QRadioButton(QString::fromUtf8(aides[k]), frame1);
    option3_[k]->setObjectName(ui::nomIndice("Option3", k));
    placer(option3_[k], 60, 120 + 330 * k, 1575, 300);
    // The id is the value saved as the help at birth, 0 to 4 for the captions numbered 1 to 5.
    groupeAide_->addButton(option3_[k], k);
  }
  option3_[0]->setChecked(true);
  auto* groupeTroupeau = new QButtonGroup(this);
  const char* troupeaux[2] = {"Laitier", "Allaitant"};
  for (int k = 0; k < 2; ++k) {
    option0_[k] = new QRadioButton(QString::fromLatin1(troupeaux[k]), n);
    option0_[k]->setObjectName(ui::nomIndice("Option0", k));
    placer(option0_[k], 4560, 1560 + 330 * k, 1215, 300);
    option0_[k]->hide();
    groupeTroupeau->addButton(option0_[k], k);
  }
  auto* photo = new QPushButton(QStringLiteral("Photo"), n);
  photo->setObjectName("CommandPhoto");
  placer(photo, 0, 0, 855, 315);
  auto* frame3 = new QGroupBox(n);
  frame3->setObjectName("Frame3");
  placer(frame3, 0, 0, 255, 255);

  // Buttons.
  command1_[0] = new QPushButton(QStringLiteral("Suite (Généalogie)"), f);
  placer(command1_[0], 1320, 5880, 1695, 495);
  command1_[1] = new QPushButton(QStringLiteral("Enregistrement"), f);
  placer(command1_[1], cons ? 3360 : 3240, 5880, cons ? 1575 : 1695, 495);
  for (int k = 0; k < 2; ++k) command1_[k]->setObjectName(ui::nomIndice("Command1", k));
  if (cons) {
    command2_ = new QPushButton(QStringLiteral("Sortie"), f);
    command2_->setObjectName("Command2");
    placer(command2_, 120, 5880, 855, 495);
  }

  // Tab (and Enter) go through the visible boxes as they are laid out.
  std::vector<QWidget*> ordre = {ident_,     date_[0],  heure_[0],   date_[3],    combo_[1], plus_[1],
                                 combo_[4],  plus_[4],  combo_[5],   plus_[5],    texte_[2], texte_[3],
                                 nb_[4],     nb_[5],    nb_[6],      nb_[7],      nb_[8],    riche_[1],
                                 combo_[6],  plus_[6],  combo_[7],   plus_[7],    date_[4],  riche_[2]};
  if (command2_) ordre.push_back(command2_);
  ordre.push_back(command1_[0]);
  ordre.push_back(command1_[1]);
  // Qt chains tab order pair by pair, so the pairs must be set from first to last, each one
  // starting where the previous one ended.
  for (std::size_t i = 1; i < ordre.size(); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);

  // The pop-up calendar, over the purchase.
  calendrier_ = new ui::FrameCalendrier(m);
  // Created after the other controls of the purchase frame, it stacks above them when shown.
  calendrier_->placer(600, 240, 4095, 2775);
  for (int k = 0; k < 5; ++k) {
    // One calendar serves the five dates; `k` ties each button to its box.
    calendrier_->lier(k, date_[k]);
    calendrier_->brancher(boutonDate_[k], k);
  }
}

void FicheEntree::installerComportements() {
  // The identification number: colours, Enter, capitals, Backspace empties it.
  ui::ReglesChamp* r = ui::installerChampTexte(ident_);
  r->surCaractere([this](int& c) {
    // The filter runs before the test, so Backspace reaches viderNumero only because the filter
    // lets it through. The character is then set to 0, as the whole number has already been
    // emptied.
    c = FiltrerNumeroIdentification(c);
    if (c == ui::kRetourArriere) {
      viderNumero();
      c = 0;
    }
    ident_->setFocus(Qt::OtherFocusReason);
  });

  // Neither the number nor the band and order it is handed over with may hold what the files
  // cannot keep.
  for (QLineEdit* b : {static_cast<QLineEdit*>(ident_), nb_[1], nb_[2]}) b->setValidator(new ValidateurSaisissable(b));

  for (int k = 0; k < 5; ++k) ui::installerChampDate(date_[k]);

  for (ui::BoiteMasquee* b : heure_) ui::installerChampHeure(b);

  for (int k = 0; k < 6; ++k) {
    QLineEdit* b = texte_[k];
    // The country code has rules and a message of its own, and is left out of the capitals filter
    // added below for the other boxes.
    ui::ReglesChamp* rt = k == 0 ? ui::installerChampCodePays(b, ui::kMessageCodePaysFiche) : ui::installerChampTexte(b);
    // Backspace, Delete and Cancel empty the whole box.
    rt->surTouche([b](int cle) {
      if (cle != Qt::Key_Backspace && cle != Qt::Key_Delete && cle != Qt::Key_Cancel) return false;
      b->setText(QString());
      return true;
    });
    if (k > 0) rt->surCaractere([k](int& c) { c = FiltrerMajuscules(k, c); });
  }

  for (int k = 0; k < 9; ++k) {
    ui::ReglesChamp* rn = ui::installerChampNombre(nb_[k]);
    // Leaving any number box calls this; only the purchase weight and the price lead to a
    // calculation, the others just get their colour back.
    rn->surSortie([this, k] { CalculerPrixUnitaire(k); });
  }

  for (int k = 0; k < 3; ++k)
    connect(optionNumero_[k], &QRadioButton::clicked, this, [this, k] { ChoisirFormatNumero(k); });
  for (int k = 0; k < 8; ++k) {
    // Every list is connected, but AfficherLot returns at once for any index other than the lot's.
    connect(combo_[k], &QComboBox::currentIndexChanged, this, [this, k](int) { AfficherLot(k); });
    connect(plus_[k], &QPushButton::clicked, this, [this, k] { OuvrirEditeurListe(k); });
  }
  for (int k = 0; k < 2; ++k) connect(command1_[k], &QPushButton::clicked, this, [this, k] { enregistrer(k); });
}

void FicheEntree::viderNumero() {
  for (int k = 0; k < 3; ++k)
    if (optionNumero_[k]->isChecked()) {
      // Setting the mask of the ticked format again empties the box and keeps that format for the
      // next number. With no format ticked nothing changes.
      ident_->setMasque(*ui::masqueFormatNumero(k));
      return;
    }
}

// --- Behaviours ----------------------------------------------------------------------------------

void FicheEntree::AfficherLot(int index) {
  if (index != 7) return;
  // The item's data is the lot's record number. With nothing selected it is invalid, and the
  // details of the last lot shown stay in place.
  const QVariant donnee = combo_[7]->currentData();
  if (!donnee.isValid()) return;
  if (const auto lot = lireLot(donnee.toInt())) afficherDetailsLot(*lot);
}

void FicheEntree::afficherDetailsLot(const EnrLot& lot) {
  // Passes this sheet's own boxes to the free function below, which takes them as arguments and so
  // depends on no particular sheet.
  entree::afficherDetailsLot(lot, texte_[4], texte_[5], date_[4], riche_[2]);
}

void afficherDetailsLot(const EnrLot& lot, QLineEdit* localisation1, QLineEdit* localisation2, ui::BoiteMasquee* du,
                        QTextEdit* observation) {
  localisation1->setText(q(rogner(lot.Localisation1)));
  localisation2->setText(q(rogner(lot.Localisation2)));
  du->setTexteOuVider(q(completerA(lot.Du, 10)));
  // The remark goes back to screen line ends, the reverse of what texteRiche does when the sheet
  // is read.
  observation->setPlainText(lignesEcran(rogner(lot.Observation)));
}

void FicheEntree::OuvrirEditeurListe(int index) { ui::OuvrirEditeurListe(editeurDuBouton(index)); }

void FicheEntree::ChoisirFormatNumero(int index) {
  // An index without a mask leaves the current one in place. Focus returns to the number in either
  // case, so typing can go on at once.
  if (const auto masque = ui::masqueFormatNumero(index)) ident_->setMasque(*masque);
  ident_->setFocus(Qt::OtherFocusReason);
}

void FicheEntree::CalculerPrixUnitaire(int index) {
  // Works out one unit box from a total and the count in box 4. The total and the count are
  // written back too, in the form calculerUnitaire returns; when it returns nothing, all three
  // boxes stay as they are.
  const auto calculer = [this](int total, int unite) {
    const auto u = calculerUnitaire(s(nb_[total]->text()), s(nb_[4]->text()));
    if (!u) return;
    nb_[total]->setText(q(u->total));
    nb_[4]->setText(q(u->nombre));
    nb_[unite]->setText(q(u->unitaire));
  };
  // The purchase weight (5) fills the unit weight (6), and the price (7) fills the unit price (8).
  // A change of the count alone recalculates neither.
  if (index == 5) calculer(5, 6);
  if (index == 7) calculer(7, 8);
  ui::RetablirCouleurChamp(nb_[index]);
}

// --- Reading the sheet ---------------------------------------------------------------------------

SaisieAnimal FicheEntree::lireSaisie() const {
  // Texts are taken as the boxes hold them, without trimming here; the numbers too stay texts.
  SaisieAnimal a;
  a.codePays = s(texte_[0]->text());
  a.numero = s(ident_->texte());
  a.bande = s(nb_[1]->text());
  a.ordre = s(nb_[2]->text());
  a.race = s(combo_[1]->currentText());
  // -1 stands for no destination ticked, which only the consultation sheet can return: the next
  // line turns it into 1 for a new animal.
  a.destination = option1_[0]->isChecked() ? 0 : option1_[1]->isChecked() ? 1 : -1;
  if (modele_ == Modele::Nouvel && a.destination < 0) a.destination = 1;
  a.type = s(combo_[2]->currentText());
  a.dateEntree = s(date_[0]->texte());
  a.heureEntree = s(heure_[0]->texte());
  a.poidsEntree = s(nb_[0]->text());
  a.notification = check1_[0]->isChecked() ? 1 : 0;
  a.dateNotification = s(date_[1]->texte());
  a.passeport = check1_[1]->isChecked() ? 1 : 0;
  a.datePasseport = s(date_[2]->texte());
  a.dateNaissance = s(date_[3]->texte());
  a.heureNaissance = s(heure_[1]->texte());
  a.poidsNaissance = s(nb_[3]->text());
  a.observationNaissance = texteRiche(riche_[0]);
  a.origine = s(combo_[3]->currentText());
  // The new animal's sheet offers M and F; the consultation sheet keeps MF as well.
  const int sexes = modele_ == Modele::Nouvel ? 2 : 3;
  // The button's caption is itself the stored value, so rewording a caption would change the data.
  // With none ticked, the sex keeps the default of SaisieAnimal.
  for (int k = 0; k < sexes; ++k)
    if (option2_[k]->isChecked()) a.sexe = s(option2_[k]->text());
  // checkedId gives -1 when no button of the group is ticked, a state that choisirAucun can
  // produce.
  a.aideNaissance = groupeAide_->checkedId();
  a.origineAchat = s(combo_[4]->currentText());
  a.transporteur = s(combo_[5]->currentText());
  a.vehicule = s(texte_[2]->text());
  a.facture = s(texte_[3]->text());
  a.nbAnimaux = s(nb_[4]->text());
  a.poidsAchat = s(nb_[5]->text());
  a.poidsUnitaire = s(nb_[6]->text());
  a.prix = s(nb_[7]->text());
  a.prixUnitaire = s(nb_[8]->text());
  a.observation = texteRiche(riche_[1]);
  a.categorie = s(combo_[6]->currentText());
  a.sevre = sevre_->isChecked() ? 1 : 0;
  a.lot = s(combo_[7]->currentText());
  a.localisation1 = s(texte_[4]->text());
  a.localisation2 = s(texte_[5]->text());
  a.lotDu = s(date_[4]->texte());
  a.observationLot = texteRiche(riche_[2]);
  return a;
}

// --- Lists ---------------------------------------------------------------------------------------

void remplirListe(QComboBox* c, const std::vector<Element>& elements) {
  // Clearing and adding items move the current index; unblocked, each move would reach AfficherLot
  // or any other listener as if the user had chosen.
  const QSignalBlocker bloque(c);
  c->clear();
  for (const Element& e : elements) c->addItem(q(e.texte), e.donnee ? QVariant(*e.donnee) : QVariant());
  // Adding to an empty list selects its first item by itself, so the selection is removed
  // afterwards, and the edit line is emptied when there is one.
  c->setCurrentIndex(-1);
  if (c->isEditable()) c->setEditText(QString());
}

void remplirListeLots(QComboBox* c) {
  // Blocked for the same reason as in remplirListe: here a change of index would load a lot's
  // details over those on the sheet.
  const QSignalBlocker bloque(c);
  // The list keeps its model (what follows its changes stays on it), its rows replaced.
  if (auto* modele = dynamic_cast<ui::ModeleTextesEnBloc*>(c->model()))
    modele->remplacer(ui::textesLots());
  else
    ui::remplirEnBloc(c, ui::textesLots());
  c->setCurrentIndex(-1);
  if (c->isEditable()) c->setEditText(QString());
}

void mettreTexteListe(QComboBox* c, const QString& texte) {
  const QSignalBlocker bloque(c);
  // A text the list does not hold gives -1: an editable list still shows it, a choose-only list
  // shows nothing. The edit line is set last because changing the index rewrites it. With signals
  // blocked, setting a lot this way does not load its details.
  c->setCurrentIndex(c->findText(texte));
  if (c->isEditable()) c->setEditText(texte);
}

void remplirRaces(QComboBox* liste, bool telQueStocke) {
  const Races races = listeRaces(telQueStocke, raceParDefaut());
  remplirListe(liste, races.elements);
  // Done after the filling, which leaves nothing selected; without a default breed the list stays
  // empty.
  if (races.parDefaut) mettreTexteListe(liste, q(*races.parDefaut));
}

void FicheEntree::remplirCombo(int index, const std::vector<Element>& elements) {
  remplirListe(combo_[index], elements);
}
void FicheEntree::mettreTexteCombo(int index, const QString& texte) { mettreTexteListe(combo_[index], texte); }
void FicheEntree::remplirLots() { remplirListeLots(combo_[7]); }

bool FicheEntree::rechargerListe(const QString& appelante) {
  // The name is that of the list editor that was open, and only the list it edits is refilled. A
  // refilled list loses its selection, so a caller wanting to keep the text must put it back.
  if (appelante == ui::noms::kPropAnimRaces) {
    remplirRaces(combo_[1], true);
  } else if (appelante == ui::noms::kPropTiersFournDiv) {
    remplirCombo(5, listeTiers(compteurs::TiersFournDiv, false));
  } else if (appelante == ui::noms::kPropAnimCateg) {
    remplirCombo(6, listeReference(chemins::Categories, true));
  } else if (appelante == ui::noms::kPropAnimLots) {
    remplirLots();
    // The first lot's stay is shown, the lot box itself staying empty.
    if (const auto lot = lireLot(1); lot && !estSupprime(lot->NomLot)) afficherDetailsLot(*lot);
  } else {
    // Tells the caller that no list here belongs to that name; the editor shared by origin and
    // supplier is among these.
    return false;
  }
  return true;
}

void FicheEntree::setTexteRiche(int index, const std::string& texte) {
  riche_[index]->setPlainText(lignesEcran(texte));
}

void FicheEntree::afficherListeBeliers(const QString& numero) {
  QWidget* liste = ui::afficher(ui::noms::kPropAnimReproMales);
  if (!liste) return;
  const auto prerenseigner = [liste](const char* nom, const QString& texte) {
    // Boxes are found by object name in the other window. A name not found gives null, both casts
    // then give null too, and that box is passed over.
    QWidget* w = liste->findChild<QWidget*>(QString::fromLatin1(nom));
    if (auto* b = qobject_cast<QLineEdit*>(w)) b->setText(texte);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
      // An editable list takes any text; a choose-only one can only move to a matching item, or to
      // none.
      if (c->isEditable())
        c->setEditText(texte);
      else
        c->setCurrentIndex(c->findText(texte));
    }
  };
  prerenseigner("Text1_0", numero);
  prerenseigner("Combo1", combo_[1]->currentText());
  prerenseigner("Combo2", combo_[3]->currentText());
}

namespace {

ui::CellulesLigne cellulesGrille(const std::vector<Cellule>& cellules) {
  ui::CellulesLigne c;
  c.reserve(cellules.size());
  for (const Cellule& x : cellules) c.emplace_back(x.colonne, q(x.texte));
  return c;
}

}  // namespace

void FicheEntree::ajouterLigneRegistre(int n) {
  ui::Grille* g = ui::grilleRegistre();
  if (!g) return;
  // Read back from the files rather than taken from the sheet, so the row shows what was stored;
  // the animal must therefore be saved before this call. Without an open register nothing is read.
  const EnrIdentite e = FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(n);
  const EnrGenea gn = FichierEnregistrements<EnrGenea>(chemins::Genea).lire(n);
  ui::ajouterLigneRegistre(*g, n, cellulesGrille(cellulesNouvelAnimal(e, gn, n, partage::DateDuJour.toStdString())));
}

bool FicheEntree::reecrireLigneRegistre(ui::Grille& g, int n, bool groupe) {
  // Tested first, so that an animal absent from the grid costs no file reading; false tells the
  // caller that no row was rewritten.
  if (!g.ligneDuNumero(n)) return false;
  const EnrIdentite e = FichierEnregistrements<EnrIdentite>(chemins::Identites).lire(n);
  const EnrGenea gn = FichierEnregistrements<EnrGenea>(chemins::Genea).lire(n);
  const std::string jour = partage::DateDuJour.toStdString();
  // A correction made for a group and one made for a single animal do not rewrite the same set of
  // cells.
  return ui::reecrireLigneRegistre(
      g, n, cellulesGrille(groupe ? cellulesAnimalDuGroupe(e, gn, jour) : cellulesAnimalCorrige(e, gn, jour)));
}

void FicheEntree::choisirAucun(QButtonGroup* groupe) {
  // An exclusive group does not let its ticked button be unticked, so exclusivity is lifted for
  // the time of the loop and restored after it.
  groupe->setExclusive(false);
  for (QAbstractButton* b : groupe->buttons()) b->setChecked(false);
  groupe->setExclusive(true);
}

void FicheEntree::activerEnregistrement(bool actif) {
  // Both buttons lead to enregistrer, so they are opened and closed together.
  for (QPushButton* b : command1_) b->setEnabled(actif);
}

// --- Life cycle ----------------------------------------------------------------------------------

bool FicheEntree::event(QEvent* e) {
  // Activation also comes when the user returns from a list editor, which is when the lists may
  // have changed. The event still goes on to the base class.
  if (e->type() == QEvent::WindowActivate) RechargerListesSaisie();
  return ui::Feuille::event(e);
}

// The name is shared between windows; emptied here, it does not outlive this sheet and reach the
// next one that reads it.
void FicheEntree::dechargement() { partage::FormAppelante.clear(); }

}  // namespace korvel::entree

namespace korvel::entree {

bool FicheEntree::controlerSaisie(const SaisieAnimal& s, bool avecNumero) {
  // An absent birth date is a question, not a refusal: the save goes on if the user confirms. The
  // checks run in this order and stop at the first that fails.
  if (sansDateNaissance(s) && !ui::confirmer(this, ui::kQuestionDateNaissance, ui::kTitreDateNaissance, ui::Icone::Exclamation))
    return false;
  if (sansCategorie(s)) {
    ui::refuser(combo_[6], ui::kMessageCategorie);
    return false;
  }
  // A date that cannot be read would date no production plan.
  if (dateNaissanceIllisible(s)) {
    // The question above covers an absent date only; one that is present but unreadable is refused
    // without a choice.
    ui::refuser(date_[3], kMessageDateNaissance);
    return false;
  }
  // The validators stop what is typed or pasted, not what the code puts in with setText, so the
  // texts are tested again here. Band and order have no visible box, so their refusal is shown on
  // the number. `avecNumero` false leaves the number itself untested.
  if ((avecNumero && !texteSaisissable(s.numero)) || !texteSaisissable(s.bande) || !texteSaisissable(s.ordre)) {
    ui::refuser(ident_, kMessageNumero);
    return false;
  }
  return true;
}

}  // namespace korvel::entree
