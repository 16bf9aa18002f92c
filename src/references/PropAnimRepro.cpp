#include "FenetresTypes.h"
#include "PropAnimRepro.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "BoiteMasquee.h"
#include "Champs.h"
#include "Chemins.h"
#include "Conversions.h"
#include "EditeurPropositions.h"
#include "EditeursListes.h"
#include "FichesTiers.h"
#include "ListeEnBloc.h"
#include "Listes.h"
#include "Messages.h"
#include "Parametres.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::references {
namespace {

using ui::kPositions;

// Design places of the fourteen frames in the pedigree panel, twips.
struct PlaceCadreRepro {
  int x, y, l, h;
};
constexpr std::array<PlaceCadreRepro, kPositions> kCadresRepro = {{{120, 720, 3735, 1455},
                                                                  {120, 3480, 3735, 1455},
                                                                  {5280, 360, 3255, 975},
                                                                  {5280, 1680, 3255, 975},
                                                                  {5280, 3120, 3255, 975},
                                                                  {5280, 4560, 3255, 975},
                                                                  {9600, 240, 3975, 615},
                                                                  {9600, 840, 3975, 615},
                                                                  {9600, 1560, 3975, 615},
                                                                  {9600, 2160, 3975, 615},
                                                                  {9600, 3120, 3975, 615},
                                                                  {9600, 3720, 3975, 615},
                                                                  {9600, 4440, 3975, 615},
                                                                  {9600, 5040, 3975, 615}}};

const QColor kOrangeRepro(255, 128, 0);
const QColor kFondRepro(255, 192, 128);

// A caption in white on its colour, in bold, never narrower than its text.
QLabel* etiquetteRepro(const QString& nom, const QString& texte, QWidget* parent, const QColor& fond, int x, int y, int l,
                       int h) {
  auto* e = new QLabel(texte, parent);
  e->setObjectName(nom);
  ui::colorerFond(e, fond);
  QPalette p = e->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  e->setPalette(p);
  QFont f = e->font();
  f.setBold(true);
  e->setFont(f);
  ui::placerControle(e, x, y, l, h);
  e->resize(std::max(e->width(), ui::largeurLegende(e, texte)), e->height());
  return e;
}

// A control that a widened caption before it on its line would cover starts right of it, keeping
// its right edge (what stands beyond it stays in place).
void pousser(const QWidget* avant, QWidget* apres) {
  const int x = avant->geometry().right() + 3;
  if (apres->x() >= x) return;
  const int droite = apres->geometry().right();
  apres->setGeometry(x, apres->y(), droite - x + 1, apres->height());
}

bool estToucheSuppression(int cle) { return cle == Qt::Key_Backspace || cle == Qt::Key_Delete || cle == Qt::Key_Cancel; }

// Appends to `cles` the key of `texte` (UTF-8) as the case-folded text's characters, two bytes each,
// the high one first, when each of its characters is of the first 256 (an accented number,
// "Bélier du Causse 12") and folds to one character; false, `cles` left as it was, otherwise. Each
// character folds as QString::toCaseFolded folds it: the table is made from it.
bool ajouterLatin1Replie(std::string_view texte, std::string& cles) {
  static const std::array<char16_t, 256> replis = [] {
    std::array<char16_t, 256> r{};
    for (char16_t u = 0; u < 256; ++u) {
      const QString f = QString(QChar(u)).toCaseFolded();
      r[u] = f.size() == 1 ? f.front().unicode() : 0;  // 0: folds to several characters
    }
    return r;
  }();
  const std::size_t debut = cles.size();
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const auto o = static_cast<unsigned char>(texte[i]);
    char16_t u = o;
    if (o >= 0x80) {
      const auto suite = i + 1 < texte.size() ? static_cast<unsigned char>(texte[i + 1]) : 0u;
      if ((o != 0xC2 && o != 0xC3) || (suite & 0xC0) != 0x80) {
        cles.resize(debut);
        return false;
      }
      u = static_cast<char16_t>(((o & 0x1F) << 6) | (suite & 0x3F));
      ++i;
    }
    const char16_t f = replis[u];
    if (f == 0 && u != 0) {
      cles.resize(debut);
      return false;
    }
    cles.push_back(static_cast<char>(f >> 8));
    cles.push_back(static_cast<char>(f & 0xFF));
  }
  return true;
}

// The numbers of the register's own animals as List0 lists them (blank numbers left out), with their
// record numbers.
ui::TextesEnBloc numerosTries(const std::vector<ReproducteurListe>& propres) {
  // Sorted as the list box sorts, case ignored: on the characters of the case-folded texts, one text
  // before another that it begins, equal numbers in record order. The keys are made once, end to
  // end in one text: a number of ASCII characters alone (the usual case) is its bytes lower-cased,
  // which are its case-folded text's characters; any other number its case-folded text. Each
  // character is kept as two bytes, the high one first, so that comparing the bytes compares the
  // characters; each key also starts with its first eight characters packed in two numbers.
  struct Cle {
    std::uint64_t tete[2];  // characters 0 to 7, 16 bits each, the first highest; 0 past the end
    std::uint32_t debut, longueur;  // where the key stands in `octetsCles`, in bytes
    std::uint32_t rang;  // its place in record order
    const ReproducteurListe* animal;
  };
  std::string octetsCles;
  std::size_t octets = 0;
  for (const ReproducteurListe& a : propres) octets += a.numNational.size();
  octetsCles.reserve(2 * octets);
  const auto ajouterUnite = [&octetsCles](char16_t u) {
    octetsCles.push_back(static_cast<char>(u >> 8));
    octetsCles.push_back(static_cast<char>(u & 0xFF));
  };
  std::vector<Cle> cles;
  cles.reserve(propres.size());
  for (const ReproducteurListe& a : propres) {
    if (a.numNational.empty()) continue;
    const auto debut = static_cast<std::uint32_t>(octetsCles.size());
    const bool ascii = std::all_of(a.numNational.begin(), a.numNational.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
      // Written in place: a zero high byte, then the byte lower-cased.
      octetsCles.resize(debut + 2 * a.numNational.size());
      char* o = octetsCles.data() + debut;
      for (const char c : a.numNational) {
        *o++ = '\0';
        *o++ = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      }
    } else if (!ajouterLatin1Replie(a.numNational, octetsCles)) {
      for (const QChar c : q(a.numNational).toCaseFolded()) ajouterUnite(c.unicode());
    }
    Cle c{{0, 0}, debut, static_cast<std::uint32_t>(octetsCles.size()) - debut, static_cast<std::uint32_t>(cles.size()), &a};
    for (std::uint32_t i = 0; i < 16; i += 2) {
      const std::uint64_t u = i < c.longueur ? (static_cast<unsigned char>(octetsCles[debut + i]) << 8) |
                                                   static_cast<unsigned char>(octetsCles[debut + i + 1])
                                             : 0u;
      c.tete[i / 8] = (c.tete[i / 8] << 16) | u;
    }
    cles.push_back(c);
  }
  const std::string_view toutes = octetsCles;
  std::sort(cles.begin(), cles.end(), [toutes](const Cle& a, const Cle& b) {
    if (a.tete[0] != b.tete[0]) return a.tete[0] < b.tete[0];
    if (a.tete[1] != b.tete[1]) return a.tete[1] < b.tete[1];
    const int c = toutes.substr(a.debut, a.longueur).compare(toutes.substr(b.debut, b.longueur));
    return c != 0 ? c < 0 : a.rang < b.rang;
  });
  ui::TextesEnBloc textes;
  textes.reserver(cles.size(), octets);
  for (const Cle& c : cles) textes.ajouter(c.animal->numNational, c.animal->numero);
  return textes;
}

// The last sorted list made for each register (0: the ewes, 1: the rams), with the list read it was
// made from: while the register's files are unchanged, the list read is the same one and the list
// box is filled again without a sort. A list read again (a save rewrote an animal's remark, its
// breed, its pedigree) whose numbers are the ones sorted, in the same records and order, gives the
// same sorted list: it is taken again, not sorted again.
struct NumerosTriesGardes {
  std::weak_ptr<const std::vector<ReproducteurListe>> lus;
  std::shared_ptr<const ui::TextesEnBloc> textes;
  std::shared_ptr<ui::LargeursGardees> largeurs;  // measured over the list boxes of those texts
  // What was sorted: the numbers listed (blank ones left out) end to end in record order, where each
  // ends and its record number.
  std::string numeros;
  std::vector<std::size_t> fins;
  std::vector<int> enregistrements;

  bool memesNumeros(const std::vector<ReproducteurListe>& propres) const {
    std::size_t i = 0, debut = 0;
    for (const ReproducteurListe& a : propres) {
      if (a.numNational.empty()) continue;
      if (i == fins.size() || enregistrements[i] != a.numero ||
          std::string_view(numeros).substr(debut, fins[i] - debut) != a.numNational)
        return false;
      debut = fins[i++];
    }
    return i == fins.size();
  }
  void noter(const std::vector<ReproducteurListe>& propres) {
    numeros.clear();
    fins.clear();
    enregistrements.clear();
    for (const ReproducteurListe& a : propres) {
      if (a.numNational.empty()) continue;
      numeros += a.numNational;
      fins.push_back(numeros.size());
      enregistrements.push_back(a.numero);
    }
  }
};
std::array<NumerosTriesGardes, 2>& numerosTriesGardes() {
  static std::array<NumerosTriesGardes, 2> g;
  return g;
}

}  // namespace

PropAnimRepro::PropAnimRepro(const RegistreReproducteurs& registre, QWidget* parent)
    : ui::Feuille(parent), registre_(registre) {
  construire();
}

void PropAnimRepro::construire() {
  setObjectName(QString::fromUtf8(registre_.nom));
  setWindowTitle(QString::fromUtf8(registre_.legende));
  setFixedSize(ui::twipsEnPixels(13710), ui::twipsEnPixels(9825));
  ui::colorerFond(this, kFondRepro);

  // --- The identity panel ---
  auto* cadre1 = new QFrame(this);
  cadre1->setObjectName(QStringLiteral("Frame1"));
  ui::colorerFond(cadre1, kFondRepro);
  ui::placerControle(cadre1, registre_.xIdentite, 240, 9135, 2895);

  liste0_ = new QListWidget(cadre1);
  liste0_->setObjectName(QStringLiteral("List0"));
  liste0_->setUniformItemSizes(true);
  ui::placerControle(liste0_, 120, 240, 4440, 2400);
  liste0_->installEventFilter(this);
  // A row is shown when it becomes the selected one (a click, an arrow key) and when the row shown is
  // clicked again; a row made current without being selected (the list taking the focus) is not.
  connect(liste0_, &QListWidget::itemSelectionChanged, this, [this] {
    const auto choisis = liste0_->selectedItems();
    if (choisis.size() != 1) return;
    changementParSouris_ = QApplication::mouseButtons() != Qt::NoButton;
    AfficherReproducteur(liste0_->row(choisis.first()));
  });
  connect(liste0_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (changementParSouris_) {
      changementParSouris_ = false;
      return;
    }
    AfficherReproducteur(liste0_->row(item));
  });

  QLabel* etiquetteIdent = etiquetteRepro(QStringLiteral("PropReproLabel1_1"), QStringLiteral(" N° Identification"), cadre1,
                                          kOrangeRepro, 4680, 720, 1575, 255);
  ident_ = new ui::BoiteMasquee(*ui::masqueFormatNumero(0), cadre1);
  ident_->setObjectName(QStringLiteral("MaskEdBoxIdent"));
  ui::placerControle(ident_, 6240, 720, 2535, 300);
  pousser(etiquetteIdent, ident_);
  ui::ReglesChamp* regles = ui::installerChampTexte(ident_);
  regles->surCaractere([this](int& c) {
    if (c >= 'a' && c <= 'z') c -= 32;
    if (c == 8 && formatChoisi() >= 0) {
      ChoisirFormatNumero(formatChoisi());
      c = 0;
    }
    ident_->setFocus(Qt::OtherFocusReason);
  });

  auto* cadreNumero = new QFrame(cadre1);
  cadreNumero->setObjectName(QStringLiteral("FrameNumero"));
  ui::placerControle(cadreNumero, 5760, 240, 3015, 255);
  groupeOptions_ = new QButtonGroup(this);
  const std::array<QString, 3> legendes = {QStringLiteral("Nouveau"), QStringLiteral("Ancien"), QStringLiteral("Libre")};
  const std::array<int, 3> x = {0, 1200, registre_.xLibre};
  for (int k = 0; k < 3; ++k) {
    auto* o = new QRadioButton(legendes[static_cast<std::size_t>(k)], cadreNumero);
    o->setObjectName(QStringLiteral("OptionNumero_%1").arg(k));
    ui::placerControle(o, x[static_cast<std::size_t>(k)], 0, 1095, 255);
    o->resize(std::max(o->width(), ui::largeurLegende(o, o->text())), o->height());
    // An option widened for its caption keeps the next one clear of it.
    if (k > 0) o->move(std::max(o->x(), options_[static_cast<std::size_t>(k) - 1]->geometry().right() + 1), o->y());
    groupeOptions_->addButton(o, k);
    options_[static_cast<std::size_t>(k)] = o;
    connect(o, &QRadioButton::clicked, this, [this, k] { ChoisirFormatNumero(k); });
  }
  cadreNumero->resize(std::max(cadreNumero->width(), options_[2]->geometry().right() + 1), cadreNumero->height());
  options_[0]->setChecked(true);

  QLabel* etiquetteRace =
      etiquetteRepro(QStringLiteral("PropReproLabel1_2"), QStringLiteral(" Race"), cadre1, kOrangeRepro, 4680, 1320, 615, 255);
  race_ = new QComboBox(cadre1);
  race_->setObjectName(QStringLiteral("Combo1"));
  race_->setEditable(true);
  race_->setInsertPolicy(QComboBox::NoInsert);
  race_->setCompleter(nullptr);
  ui::placerControle(race_, 5400, 1320, 3255, 315);
  pousser(etiquetteRace, race_);
  auto* plusRace = new QPushButton(QStringLiteral("+"), cadre1);
  plusRace->setObjectName(QStringLiteral("Command2"));
  ui::placerControle(plusRace, 8760, 1320, 255, 255);
  connect(plusRace, &QPushButton::clicked, this, [] { ui::OuvrirEditeurListe(ui::noms::kPropAnimRaces); });

  QLabel* etiquetteOrigine =
      etiquetteRepro(QStringLiteral("PropReproLabel1_3"), QStringLiteral(" Origine "), cadre1, kOrangeRepro, 4680, 1920, 615, 255);
  origine_ = new QComboBox(cadre1);
  origine_->setObjectName(QStringLiteral("Combo2"));
  origine_->setEditable(true);
  origine_->setInsertPolicy(QComboBox::NoInsert);
  origine_->setCompleter(nullptr);
  ui::placerControle(origine_, 5400, 1920, 3255, 315);
  pousser(etiquetteOrigine, origine_);
  auto* plusOrigine = new QPushButton(QStringLiteral("+"), cadre1);
  plusOrigine->setObjectName(QStringLiteral("Command3"));
  ui::placerControle(plusOrigine, 8760, 1920, 255, 255);
  connect(plusOrigine, &QPushButton::clicked, this, [] { ui::OuvrirEditeurListe(ui::noms::kPropTiersFournAnim); });

  inscription_ = new QCheckBox(QStringLiteral("Inscription"), cadre1);
  inscription_->setObjectName(QStringLiteral("Check1"));
  ui::placerControle(inscription_, 5400, 2400, 1455, 255);

  auto* enregistrer = new QPushButton(QStringLiteral("Enregistrer"), this);
  enregistrer->setObjectName(QStringLiteral("Command1"));
  ui::placerControle(enregistrer, 12480, 2640, 1095, 495);
  connect(enregistrer, &QPushButton::clicked, this, [this] { EnregistrerReproducteur(); });

  // The hidden boxes of the country code, the complement and an entered ram's number.
  auto* cadre3 = new QFrame(this);
  cadre3->setObjectName(QStringLiteral("Frame3"));
  cadre3->hide();
  const std::array<int, 3> longueurs = {40, 2, 10};
  for (int k = 0; k < 3; ++k) {
    auto* t = new QLineEdit(cadre3);
    t->setObjectName(QStringLiteral("Text1_%1").arg(k));
    t->setMaxLength(longueurs[static_cast<std::size_t>(k)]);
    ui::ReglesChamp* r = ui::installerChampTexte(t);
    r->surTouche([t](int cle) {
      if (!estToucheSuppression(cle)) return false;
      t->clear();
      return true;
    });
    r->surCaractere([](int& c) {
      if (c >= 'a' && c <= 'z') c -= 32;
    });
    text1_[static_cast<std::size_t>(k)] = t;
  }
  text1_[1]->setText(QStringLiteral("FR"));

  // --- The pedigree panel ---
  auto* fond = new QFrame(this);
  fond->setObjectName(QStringLiteral("GénéalogieFrame1"));
  ui::colorerFond(fond, kFondRepro);
  ui::placerControle(fond, 0, 3360, 15400, 6375);
  construireArbre(fond);

  // --- The breed chooser of an ancestor ---
  cadreRaces_ = new QGroupBox(QStringLiteral("Races ovines"), this);
  cadreRaces_->setObjectName(QStringLiteral("Frame2"));
  cadreRaces_->setStyleSheet(QStringLiteral("QGroupBox#Frame2 { background-color: rgb(255,128,0); }"
                                            "QGroupBox#Frame2::title { color: white; }"));
  ui::placerControle(cadreRaces_, 120, 120, 2895, 3135);
  liste1_ = new QListWidget(cadreRaces_);
  liste1_->setObjectName(QStringLiteral("List1"));
  ui::placerControle(liste1_, 120, 360, 2640, 2595);
  auto* fermer = new QPushButton(QStringLiteral("X"), cadreRaces_);
  fermer->setObjectName(QStringLiteral("CommandFermer"));
  ui::placerControle(fermer, 2640, 0, 255, 255);
  cadreRaces_->hide();
  connect(fermer, &QPushButton::clicked, cadreRaces_, &QWidget::hide);
  connect(liste1_, &QListWidget::itemDoubleClicked, this, [this] { ChoisirRaceAscendant(); });

  brebis_ = new ui::ModeleReproducteurs(this);
  beliers_ = new ui::ModeleReproducteurs(this);
}

void PropAnimRepro::construireArbre(QWidget* fond) {
  arbre_.partenairesListes = false;
  auto* cadre4 = new QFrame(fond);
  cadre4->setObjectName(QStringLiteral("Frame4"));
  cadre4->hide();
  const QColor bleu(0, 130, 190);
  for (int k = 0; k < kPositions; ++k) {
    const int i = 2 * k;
    const PlaceCadreRepro& p = kCadresRepro[static_cast<std::size_t>(k)];
    auto* cadre = new ui::CadreAscendant(ui::legendeDessin(i), fond, [this, i] { OuvrirListeRaces(i); });
    cadre->setObjectName(QStringLiteral("Frame_%1").arg(i));
    ui::styliserCadre(cadre, k);
    ui::placerControle(cadre, p.x, p.y, p.l, p.h);
    arbre_.cadres[static_cast<std::size_t>(i)] = cadre;
    auto* impair = new QGroupBox(QStringLiteral("Frame1"), fond);
    impair->setObjectName(QStringLiteral("Frame_%1").arg(i + 1));
    impair->hide();
    arbre_.cadres[static_cast<std::size_t>(i + 1)] = impair;

    auto* inscr = new QCheckBox(QStringLiteral("Inscr"), cadre);
    inscr->setObjectName(QStringLiteral("CheckInscr_%1").arg(i));
    arbre_.inscrits[static_cast<std::size_t>(i)] = inscr;
    QComboBox* numero = ui::nouveauComboArbre(i, cadre);
    QComboBox* nom = ui::nouveauComboArbre(i + 1, cadre4);
    arbre_.combos[static_cast<std::size_t>(i)] = numero;
    arbre_.combos[static_cast<std::size_t>(i + 1)] = nom;
    if (k < 2) {
      etiquetteRepro(QStringLiteral("GénéalogieLabel2_%1").arg(k == 0 ? 0 : 4), QStringLiteral(" N° Identification"), cadre,
                     bleu, 120, 330, 1575, 255);
      ui::placerControle(numero, 120, 600, 2900, 315);
      ui::placerControle(inscr, 2880, 1080, 735, 255);
    } else if (k < 6) {
      ui::placerControle(numero, 120, 240, 2900, 315);
      ui::placerControle(inscr, 2400, 600, 735, 255);
    } else {
      ui::placerControle(numero, 120, 240, 2900, 315);
      ui::placerControle(inscr, 3120, 240, 735, 255);
    }
    if (k == 0) {
      QLabel* etiquetteRang =
          etiquetteRepro(QStringLiteral("GénéalogieLabel2_11"), QStringLiteral(" Rang Portée"), cadre, bleu, 120, 1080, 1185, 285);
      arbre_.rang = new QLineEdit(cadre);
      arbre_.rang->setObjectName(QStringLiteral("Text"));
      ui::placerControle(arbre_.rang, 1320, 1080, 615, 285);
      pousser(etiquetteRang, arbre_.rang);
      ui::installerChampTexte(arbre_.rang);
      arbre_.installerControleRang(this);
    }
    numero->installEventFilter(this);
    numero->lineEdit()->installEventFilter(this);
    connect(numero, &QComboBox::currentIndexChanged, this, [this, i] { arbre_.choisirReproducteur(i); });
    connect(nom, &QComboBox::currentIndexChanged, this, [this, i] { arbre_.choisirReproducteur(i + 1); });
  }
  // The hidden breed lists ListRace_i are made on the backdrop when first asked for.
  arbre_.fondListesRaces = fond;
  ui::tracerLiens(fond, arbre_);
  for (int i = 0; i + 1 < 28; ++i) setTabOrder(arbre_.combos[static_cast<std::size_t>(i)], arbre_.combos[static_cast<std::size_t>(i + 1)]);

  QLabel* etiquetteObs = etiquetteRepro(QStringLiteral("GénéalogieLabel2_9"), QStringLiteral(" Obs"), fond, bleu, 240, 5760, 615, 255);
  observation_ = new QTextEdit(fond);
  observation_->setObjectName(QStringLiteral("RichTextBox"));
  observation_->setAcceptRichText(false);
  ui::placerControle(observation_, 840, 5760, 12735, 495);
  pousser(etiquetteObs, observation_);
}

// --- Loading and closing ---------------------------------------------------------------------------

void PropAnimRepro::chargement() {
  MettreAuPremierPlan(registre_.gauche, registre_.haut, 13710, 9825);
  setWindowTitle(QString::fromUtf8(registre_.legende) + partage::SuffixeTitre);
  for (int i = 0; i < 28; ++i) arbre_.afficherTexteSansChoix(i, QString());
  ChargerReproducteurs();
}

void PropAnimRepro::dechargement() {
  ui::decharger(QString::fromUtf8(registre_.dialogue));
  partage::IndexComboFormat = 0;
  if (partage::FormAppelante == ui::noms::kPropAnim)
    ui::ReafficherEditeursPropAnim({ui::noms::kPropAnimCateg, ui::noms::kPropAnimEspeces, ui::noms::kPropAnimLots,
                                    ui::noms::kPropAnimRaces, ui::noms::kPropAnimViande},
                                   objectName());
  else
    partage::FormAppelante.clear();
}

void PropAnimRepro::ChargerReproducteurs() {
  reinitialiserFiche();
  // The register's animals and the lists of the panel: the ewes (blank numbers left out) in the dam
  // positions, the rams in the sire positions. The lists read are shared with the other windows
  // opened together; the ewes' is copied only when it holds a blank number to leave out.
  const std::shared_ptr<const std::vector<ReproducteurListe>> brebisLues = listerReproducteursPartages(compteurs::ReproFem);
  std::shared_ptr<const std::vector<ReproducteurListe>> brebis = brebisLues;
  const auto sansNumero = [](const ReproducteurListe& a) { return a.numNational.empty(); };
  if (std::any_of(brebis->begin(), brebis->end(), sansNumero)) {
    auto copie = std::make_shared<std::vector<ReproducteurListe>>(*brebis);
    std::erase_if(*copie, sansNumero);
    brebis = std::move(copie);
  }
  std::shared_ptr<const std::vector<ReproducteurListe>> beliers = listerReproducteursPartages(compteurs::ReproMales);
  // The register's own animals (blank numbers left out), read where they are listed, not copied,
  // sorted once for as long as the register's files stay as they were read.
  const std::size_t k = &registre_ == &registreBrebis() ? 0 : 1;
  const std::shared_ptr<const std::vector<ReproducteurListe>>& lus = k == 0 ? brebisLues : beliers;
  NumerosTriesGardes& gardes = numerosTriesGardes()[k];
  if (!gardes.textes || gardes.lus.lock() != lus) {
    const std::vector<ReproducteurListe>& propres = k == 0 ? *brebis : *beliers;
    if (!gardes.textes || !gardes.memesNumeros(propres)) {
      gardes.textes = std::make_shared<const ui::TextesEnBloc>(numerosTries(propres));
      gardes.largeurs = std::make_shared<ui::LargeursGardees>();
      gardes.noter(propres);
    }
    gardes.lus = lus;
  }
  if (liste0_->count() > 0 && blocMontre_ == gardes.textes) {
    // The list box shows these very rows, untouched since: left as it is (scrolled where it was),
    // with nothing chosen, as a fill leaves it.
    const QSignalBlocker b(liste0_);
    liste0_->clearSelection();
    liste0_->setCurrentRow(-1);
  } else {
    ui::remplirEnBloc(liste0_, gardes.textes, gardes.largeurs);
    blocMontre_ = gardes.textes;
  }
  lierListes(std::move(brebis), std::move(beliers));
}

void PropAnimRepro::lierListes(std::shared_ptr<const std::vector<ReproducteurListe>> brebis,
                               std::shared_ptr<const std::vector<ReproducteurListe>> beliers) {
  for (QComboBox* c : arbre_.combos) c->blockSignals(true);
  brebis_->remplir(std::move(brebis));
  beliers_->remplir(std::move(beliers));
  for (QComboBox* c : arbre_.combos) c->blockSignals(false);
  arbre_.lier(brebis_, beliers_);
}

void PropAnimRepro::reinitialiserFiche() {
  modification_ = false;
  numeroAffiche_ = 0;
  raceLue_.reset();
  arbre_.rang->clear();
  text1_[0]->clear();
  text1_[2]->clear();
  observation_->clear();
  arbre_.reinitialiserPositions();

  // The breeds, the default one selected (the last whose code reads as it).
  const long parDefaut = entierParametre(lireParametres(chemins::Affichages, 9), 5);
  {
    const QSignalBlocker b(race_);
    race_->clear();
    liste1_->clear();
    int choix = -1;
    for (const EnrProposition& r : lireListe(chemins::Races)) {
      const QString libelle = q(completerA(r.Libelle, 40));
      race_->addItem(libelle);
      liste1_->addItem(libelle);
      if (static_cast<long>(valeurNumerique(r.Code)) == parDefaut) choix = race_->count() - 1;
    }
    race_->setCurrentIndex(choix);
    if (choix < 0) race_->setEditText(QString());
  }
  // The animal suppliers, the first one selected.
  {
    const QSignalBlocker b(origine_);
    origine_->clear();
    for (const EnrTiers& f : lireFichesTiers(compteurs::TiersFournAnim)) origine_->addItem(q(completerA(f.Libelle, 40)), f.Numero);
    origine_->setCurrentIndex(origine_->count() > 0 ? 0 : -1);
  }
}

// --- Save ------------------------------------------------------------------------------------------

std::string PropAnimRepro::raceSaisie() const {
  if (raceLue_ && race_->currentText() == raceAffichee_) return *raceLue_;
  return race_->currentText().toStdString();
}

SaisieReproducteur PropAnimRepro::saisie() const {
  SaisieReproducteur s;
  s.numNational = ident_->texte().toStdString();
  s.codePays = text1_[1]->text().toStdString();
  s.complement = text1_[2]->text().toStdString();
  s.race = raceSaisie();
  s.inscrit = inscription_->isChecked();
  s.origine = origine_->currentText().toStdString();
  s.genealogie.positions = arbre_.positions();
  s.genealogie.rang = arbre_.rang->text().toStdString();
  s.genealogie.observation = observation_->toPlainText().toStdString();
  return s;
}

void PropAnimRepro::EnregistrerReproducteur() {
  EnrReproducteur r;
  if (Resultat c = construireReproducteur(saisie(), r); !c) {
    ui::erreur(this, q(c.message));
    if (!identificationEnregistrable(ident_->texte().toStdString()))
      ident_->setFocus(Qt::OtherFocusReason);
    else
      arbre_.rang->setFocus(Qt::OtherFocusReason);
    return;
  }
  Resultat ecrit;
  if (modification_ && numeroAffiche_ > 0) {
    ecrit = reecrireReproducteur(registre_.registre, numeroAffiche_, r);
  } else {
    int n = 0;
    ecrit = ajouterReproducteur(registre_.registre, r, n);
  }
  if (!ecrit) {
    ui::erreur(this, q(ecrit.message));
    return;
  }
  // The sheet reset and both registers listed again as at the loading: another window may have
  // written either register since its lists were read.
  ChargerReproducteurs();
}

// --- Showing and deleting --------------------------------------------------------------------------

int PropAnimRepro::formatChoisi() const {
  for (int k = 0; k < 3; ++k)
    if (options_[static_cast<std::size_t>(k)]->isChecked()) return k;
  return -1;
}

void PropAnimRepro::ChoisirFormatNumero(int index) {
  if (const auto masque = ui::masqueFormatNumero(index)) {
    ident_->setMasque(*masque);
    if (masque->isEmpty()) ident_->setMaxLength(40);
  }
  ident_->setFocus(Qt::OtherFocusReason);
}

void PropAnimRepro::afficherIdentification(const QString& numero) {
  const int format = formatPourAfficher(ident_->masque(), numero);
  if (format >= 0) {
    options_[static_cast<std::size_t>(format)]->setChecked(true);
    ChoisirFormatNumero(format);
  }
  ident_->setTexte(numero);
}

void PropAnimRepro::AfficherReproducteur(int ligne) {
  QListWidgetItem* item = liste0_->item(ligne);
  if (!item) return;
  arbre_.rang->clear();
  text1_[0]->clear();
  text1_[2]->clear();
  arbre_.reinitialiserPositions();
  raceLue_.reset();
  numeroAffiche_ = item->data(Qt::UserRole).toInt();
  // A row naming no record shows the reset sheet and leaves it in creation state.
  modification_ = numeroAffiche_ > 0;
  if (!modification_) return;
  const EnrReproducteur r = lireReproducteur(registre_.registre, numeroAffiche_);
  afficherIdentification(q(rogner(r.NumNational)));
  text1_[1]->setText(q(rogner(r.CodePays)));
  text1_[2]->setText(q(rogner(r.Complement)));
  inscription_->setChecked(r.Inscrit != 0);
  const auto dernierEgal = [](QComboBox* c, const QString& texte) {
    int choix = -1;
    for (int j = 0; j < c->count(); ++j)
      if (c->itemText(j).trimmed() == texte) choix = j;
    return choix;
  };
  // The breed: the last row of the list that reads as the stored one, else the stored text itself
  // (a breed since removed from the list, or one the list never held): never the breed shown
  // before. The list itself is left as it is.
  if (const int j = dernierEgal(race_, q(rogner(r.Race))); j >= 0) {
    race_->setCurrentIndex(j);
  } else {
    race_->setCurrentIndex(-1);
    race_->setEditText(q(r.Race));
  }
  raceLue_ = r.Race;
  raceAffichee_ = race_->currentText();
  origine_->setEditText(q(rogner(r.Origine)));
  if (const int j = dernierEgal(origine_, q(rogner(r.Origine))); j >= 0) origine_->setCurrentIndex(j);
  arbre_.afficherAscendants(r.Ascendant, r.RangPortee);
  observation_->setPlainText(q(observationAffichee(rogner(r.Observation))));
}

void PropAnimRepro::SupprimerReproducteur(int cle) {
  if (!estToucheSuppression(cle)) return;
  // No row selected, or a row naming no record: nothing to mark.
  QListWidgetItem* item = liste0_->currentRow() >= 0 ? liste0_->item(liste0_->currentRow()) : nullptr;
  if (!item || !item->isSelected()) return;
  const int n = item->data(Qt::UserRole).toInt();
  if (n < 1) return;
  ui::bip();
  if (!ui::confirmer(this, ui::kMessageSuppression, ui::kTitreSuppressionElement, ui::Icone::Exclamation)) return;
  const IdentiteSupprimee identite{text1_[1]->text().toStdString(), text1_[2]->text().toStdString(),
                                   raceSaisie(), origine_->currentText().toStdString()};
  if (Resultat r = supprimerReproducteur(registre_.registre, n, identite); !r) {
    ui::erreur(this, q(r.message));
    return;
  }
  {
    const QSignalBlocker b(liste0_);
    blocMontre_.reset();  // its rows no longer those of the sorted list
    delete liste0_->takeItem(liste0_->row(item));
    liste0_->setCurrentRow(-1);
    liste0_->clearSelection();
  }
  for (QLineEdit* t : text1_) t->clear();
  ident_->setMasque(QString());
  ident_->setMasque(kMasqueSuppression);
  modification_ = false;
  numeroAffiche_ = 0;
  raceLue_.reset();
}

// --- The pedigree panel ----------------------------------------------------------------------------

bool PropAnimRepro::ToucheCombo(int i, int cle) {
  if (cle == Qt::Key_Tab || cle == Qt::Key_Backtab) return false;
  if (estToucheSuppression(cle)) {
    if (arbre_.viderCombo(i)) arbre_.choisirReproducteur(i);
    return true;
  }
  partage::IndexComboFormat = i;
  arbre_.afficherTexteSansChoix(i, QString());
  ui::afficher(QString::fromUtf8(registre_.dialogue));
  // A key that moves in the list still moves there (and picks); any other goes no further.
  switch (cle) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return false;
    default:
      return true;
  }
}

void PropAnimRepro::ecrireNumeroAscendant(int i, const QString& numero) {
  if (i < 0 || i >= 28) return;
  arbre_.afficherTexteSansChoix(i, numero);
}

void PropAnimRepro::OuvrirListeRaces(int i) {
  indexFrameRace_ = i;
  cadreRaces_->show();
  cadreRaces_->raise();
}

void PropAnimRepro::ChoisirRaceAscendant() {
  const int f = indexFrameRace_;
  QListWidgetItem* choisi = liste1_->currentRow() >= 0 ? liste1_->item(liste1_->currentRow()) : nullptr;
  arbre_.cadres[static_cast<std::size_t>(f)]->setTitle(ui::motRole(f) + (choisi ? choisi->text() : QString()));
  cadreRaces_->hide();
}

bool PropAnimRepro::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int cle = static_cast<QKeyEvent*>(e)->key();
    if (objet == liste0_) {
      if (estToucheSuppression(cle)) {
        SupprimerReproducteur(cle);
        return true;
      }
    } else {
      for (int i = 0; i < 28; i += 2) {
        QComboBox* c = arbre_.combos[static_cast<std::size_t>(i)];
        if (objet == c || objet == c->lineEdit()) return ToucheCombo(i, cle);
      }
    }
  }
  return ui::Feuille::eventFilter(objet, e);
}

}  // namespace korvel::references
