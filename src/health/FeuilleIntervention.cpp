/*
 * Builds the window shared by the intervention sheets and moves prescription lines between records
 * and grid rows. The constructor creates the boxes, the grid and the calendar, then wires clicks
 * and keys to virtual methods that the derived sheets supply. Column 0 of a row holds the line's
 * number, and that number alone decides whether the row counts as a line when the grid is read
 * back, searched or opened. A grid has to go through preparerGrilleOrdonnance before rows are
 * added, because ligneNouvelle recognises the two-row starting state it leaves.
 */
#include "FenetresTypes.h"
#include "FeuilleIntervention.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "CarnetSanitaire.h"
#include "Champs.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Conversions.h"
#include "Dates.h"
#include "FichesTiers.h"
#include "Grille.h"
#include "InterventionsSanitaires.h"
#include "LignesOrdonnance.h"
#include "Listes.h"
#include "Messages.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"

namespace korvel::sanitaire {
namespace {

const QColor kFondIntervention(179, 200, 227);
const QColor kFondEtiquetteIntervention(0, 0, 128);

QLabel* etiquetteIntervention(QWidget* parent, const char* nom, const QString& texte, int gauche, int haut, int largeur) {
  QLabel* l = ui::etiquetteGrasse(parent, QString::fromUtf8(nom), texte, kFondEtiquetteIntervention);
  ui::placerSelonLegende(l, gauche, haut, largeur, 255, texte);
  return l;
}

QRadioButton* optionIntervention(QWidget* parent, const char* nom, const QString& texte, int gauche, int largeur) {
  auto* o = new QRadioButton(texte, parent);
  o->setObjectName(QString::fromUtf8(nom));
  QFont f = o->font();
  f.setBold(true);
  o->setFont(f);
  ui::colorer(o, kFondEtiquetteIntervention, Qt::white);
  // The style paints an option's caption and background with the button roles.
  QPalette p = o->palette();
  p.setColor(QPalette::Button, kFondEtiquetteIntervention);
  p.setColor(QPalette::ButtonText, Qt::white);
  o->setPalette(p);
  // The text passed for sizing is two letters longer than the caption shown, since a radio button
  // also draws its indicator beside its text.
  ui::placerSelonLegende(o, gauche, 120, largeur, 375, texte + QStringLiteral("MM"));
  return o;
}

QPushButton* plusIntervention(QWidget* parent, const char* nom, int gauche, int haut) {
  auto* b = new QPushButton(QStringLiteral("+"), parent);
  b->setObjectName(QString::fromUtf8(nom));
  QFont f = b->font();
  f.setBold(true);
  f.setPointSize(12);
  b->setFont(f);
  ui::placerControle(b, gauche, haut, 255, 285);
  return b;
}

QComboBox* comboIntervention(QWidget* parent, const char* nom, int gauche, int haut) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromUtf8(nom));
  c->setEditable(true);
  // Text typed outside the list stays in the edit field without becoming an item; the saves read
  // the field's text, so a free entry is still recorded.
  c->setInsertPolicy(QComboBox::NoInsert);
  ui::placerControle(c, gauche, haut, 3015, 315);
  return c;
}

QTextEdit* richeIntervention(QWidget* parent, const char* nom, int gauche, int haut) {
  auto* t = new QTextEdit(parent);
  t->setObjectName(QString::fromUtf8(nom));
  // Pasted text loses its formatting, in keeping with the saves, which read these boxes as plain
  // text.
  t->setAcceptRichText(false);
  t->setTabChangesFocus(true);
  ui::placerControle(t, gauche, haut, 6495, 495);
  return t;
}

}  // namespace

int entierCellule(const ui::Grille& g, int ligne, int colonne) {
  const double v = valeurNumerique(g.texte(ligne, colonne).toStdString());
  return static_cast<int>(std::clamp(std::lround(v), -32768L, 32767L));
}

// The count is in QString's 16-bit units and applies before lignesFichier converts the text; a
// text shorter than n is taken whole.
std::string premiersCaracteres(const QString& texte, int n) { return lignesFichier(texte.left(n)); }

// --- The prescription grid -------------------------------------------------------------------------

void preparerGrilleOrdonnance(ui::Grille& g, int lait, int viande, bool centrerRemanences) {
  static const std::array<const char*, kColonnesOrdonnance> titres{
      "", "Nom du produit", "Matière active", "Début", "Fin", "Rappel", "Posologie", "Lait", "Traites", "Viande",
      "Observation"};
  // Indexed by column like the titles above: with lait 700 and viande 900, columns 7 and 8 ask for
  // 700 and column 9 for 900.
  const std::array<int, kColonnesOrdonnance> largeurs{0, 2000, 2000, 1000, 1000, 1000, 4000, lait, lait, viande, 2000};
  g.setColonnes(kColonnesOrdonnance);
  g.setColonneNumero(OrdoNumero);
  // Cutting to the title row, emptying, then growing to two rows leaves row 1 without a number,
  // which is the state ligneNouvelle tests to fill row 1 instead of appending below it.
  g.setLignes(1);
  g.vider();
  g.setLignes(2);
  for (int c = 0; c < kColonnesOrdonnance; ++c) {
    g.setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
    const bool centree = centrerRemanences && c >= OrdoLait && c <= OrdoViande;
    g.setAlignementColonne(c, centree ? (Qt::AlignHCenter | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignVCenter));
    g.setTexte(0, c, QString::fromUtf8(titres[static_cast<std::size_t>(c)]));
    // The title is read back from the grid to reckon the width, so it must be written first.
    g.setLargeurColonne(c, ui::largeurAvecTitre(g, g.texte(0, c), largeurs[static_cast<std::size_t>(c)]));
  }
}

// The order of this list is the column order of ColonneOrdonnance: ecrireLigneOrdonnance uses each
// position as a column index, so a field added or moved here must move in the enum, the titles and
// the widths too.
QStringList cellulesLigneOrdonnance(int numero, const EnrOrdo& o) {
  auto r = [](const std::string& s) { return q(rogner(s)); };
  // A date left empty in its masked box is stored as the box's mask: it shows empty.
  auto d = [](const std::string& s) { return q(rogner(dateAffichee(s))); };
  return {QString::number(numero), r(o.Nom), r(o.MatiereActive), d(o.DebutTraitement), d(o.FinTraitement),
          d(o.DateRappel), q(posologie(o)), r(o.RemanenceLait), r(o.TraitesEliminees), r(o.RemanenceViande),
          r(o.Observations)};
}

void ecrireLigneOrdonnance(ui::Grille& g, int ligne, int numero, const EnrOrdo& o) {
  const QStringList textes = cellulesLigneOrdonnance(numero, o);
  ui::CellulesLigne cellules;
  cellules.reserve(static_cast<std::size_t>(textes.size()));
  for (int c = 0; c < textes.size(); ++c) cellules.emplace_back(c, textes[c]);
  g.ecrireLigne(ligne, numero, cellules);
}

int ligneNouvelle(ui::Grille& g) {
  if (g.lignes() == 2 && valeurNumerique(g.texte(1, OrdoNumero).toStdString()) == 0) return 1;
  g.setLignes(g.lignes() + 1);
  return g.lignes() - 1;
}

std::vector<int> numerosLignes(const ui::Grille& g) {
  std::vector<int> numeros;
  for (int r = 1; r < g.lignes(); ++r)
    if (valeurNumerique(g.texte(r, OrdoNumero).toStdString()) > 0) numeros.push_back(entierCellule(g, r, OrdoNumero));
  return numeros;
}

// These records are partial: the name, quantity and other fields keep their defaults, so they
// serve for date checks and summaries, not for rewriting a line. Dates come back as displayed,
// hence empty where the stored mask was shown as empty.
std::vector<EnrOrdo> lignesDeLaGrille(const ui::Grille& g) {
  std::vector<EnrOrdo> lignes;
  for (int r = 1; r < g.lignes(); ++r) {
    // The blank starting row has no number and must not count as a line.
    if (valeurNumerique(g.texte(r, OrdoNumero).toStdString()) <= 0) continue;
    EnrOrdo o;
    o.NumEnr = static_cast<std::int16_t>(entierCellule(g, r, OrdoNumero));
    o.DebutTraitement = g.texte(r, OrdoDebut).toStdString();
    o.FinTraitement = g.texte(r, OrdoFin).toStdString();
    o.DateRappel = g.texte(r, OrdoRappel).toStdString();
    o.RemanenceLait = g.texte(r, OrdoLait).toStdString();
    o.TraitesEliminees = g.texte(r, OrdoTraites).toStdString();
    o.RemanenceViande = g.texte(r, OrdoViande).toStdString();
    lignes.push_back(std::move(o));
  }
  return lignes;
}

// --- The sheet ---------------------------------------------------------------------------------------

FeuilleIntervention::FeuilleIntervention(const QString& nom, const QString& titre, bool repro, bool prescriptions,
                                         QWidget* parent)
    : ui::Feuille(parent), repro_(repro) {
  // The derived sheets unload themselves by this object name.
  setObjectName(nom);
  setWindowTitle(titre);
  ui::colorer(this, kFondIntervention, Qt::black);

  etiquetteIntervention(this, "Label0", QStringLiteral(" Date "), 120, 120, 975);
  date_ = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), this);
  date_->setObjectName(QStringLiteral("MaskEdBoxDate_0"));
  ui::placerControle(date_, 1080, 120, 1095, 285);
  // Room for a text one digit longer than a date with a four-digit year, plus 8 pixels, whatever
  // the font.
  date_->resize(std::max(date_->width(), date_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 8),
                date_->height());
  auto* boutonDate = new QPushButton(QStringLiteral("..."), this);
  boutonDate->setObjectName(QStringLiteral("CommandDate_0"));
  boutonDate->setToolTip(QStringLiteral("Calendrier"));
  ui::placerControle(boutonDate, 2160, 120, 495, 375);
  // A widened box would run under the button. QRect's right() is the last pixel inside, so a box
  // ending at pixel 161 puts the button at 163 at the earliest, one pixel clear.
  boutonDate->move(std::max(boutonDate->x(), date_->geometry().right() + 2), boutonDate->y());

  // On the reproduction variant the three pointers stay null, so code using options_ has to test
  // repro_ first.
  if (!repro_) {
    options_[0] = optionIntervention(this, "Option1", QStringLiteral("Prophylaxies, Vaccinations"), 2880, 2655);
    options_[1] = optionIntervention(this, "Option2", QStringLiteral("Affection - Intervention"), 5760, 2295);
    options_[2] = optionIntervention(this, "Option3", QStringLiteral("Reproduction"), 8280, 1695);
    // setChecked does not emit clicked, so this initial choice never reaches cliquerType.
    options_[1]->setChecked(true);
    // An option widened for its caption keeps the next one clear of it.
    for (std::size_t k = 1; k < 3; ++k)
      options_[k]->move(std::max(options_[k]->x(), options_[k - 1]->geometry().right() + 1), options_[k]->y());
  }
  etiquetteIntervention(this, "Label2", QStringLiteral(" Intervenant"), 10320, 120, 1095);
  combo_[0] = comboIntervention(this, "Combo1_0", 11520, 120);
  plus_[0] = plusIntervention(this, "CommandPlus_0", 14760, 120);

  label1_ = etiquetteIntervention(this, "Label1", QStringLiteral(" Affection - Intervention"), 120, 600, 2535);
  combo_[1] = comboIntervention(this, "Combo1_1", 2640, 600);
  plus_[1] = plusIntervention(this, "CommandPlus_1", 5760, 600);
  etiquetteIntervention(this, "Label7", QStringLiteral("Analyses"), 7680, 600, 855);
  riche_[0] = richeIntervention(this, "RichTextBox_0", 8520, 600);

  etiquetteIntervention(this, "Label6", QStringLiteral(" Ordonnance n°"), 3120, 1080, 1455);
  ordonnance_ = new QLineEdit(this);
  ordonnance_->setObjectName(QStringLiteral("Text_0"));
  ordonnance_->setAlignment(Qt::AlignRight);
  // QLineEdit applies this limit to text set by code as well as to typing.
  ordonnance_->setMaxLength(20);
  ui::placerControle(ordonnance_, 4560, 1080, 1935, 285);

  enregistrer_ = new QPushButton(QStringLiteral("Enregistrer"), this);
  enregistrer_->setObjectName(QStringLiteral("Command1"));
  ui::placerSelonLegende(enregistrer_, 14040, 1200, 1095, 615, enregistrer_->text());
  riche_[1] = richeIntervention(this, "RichTextBox_1", 7440, 1320);
  // The box is narrowed to stop 4 pixels before the save button, whose position must therefore be
  // settled first.
  riche_[1]->resize(std::min(riche_[1]->width(), enregistrer_->x() - riche_[1]->x() - 4), riche_[1]->height());
  if (prescriptions) {
    // Two lines of caption: the button's designed text puts its words on two lines.
    prescriptions_ = new QPushButton(QStringLiteral("Prescriptions\nMédicaments"), this);
    prescriptions_->setObjectName(QStringLiteral("Command0"));
    ui::placerSelonLegende(prescriptions_, 120, 1080, 1455, 615, QStringLiteral("Prescriptions"));
  }

  etiquetteIntervention(this, "Label3", QStringLiteral(" Coût"), 3120, 1560, 1455);
  cout_ = new QLineEdit(this);
  cout_->setObjectName(QStringLiteral("TextNb_1"));
  cout_->setAlignment(Qt::AlignRight);
  ui::placerControle(cout_, 4560, 1560, 855, 285);
  etiquetteIntervention(this, "Label4", QStringLiteral(" Observation"), 6120, 1560, 1335);

  grille_ = new ui::Grille(this);
  grille_->setObjectName(QStringLiteral("Grid1"));
  // The grid to the sheet's right and bottom edges, inside it.
  ui::placerControle(grille_, 0, 1860, 15240, repro_ ? 3855 - 1860 : 3720 - 1860);

  // Created after the other controls, the calendar is stacked above them and can cover them when
  // it opens. Index 0 ties the date box and its button to the same entry.
  calendrier_ = new ui::FrameCalendrier(this);
  calendrier_->placer(2760, 120, 4095, 2775);
  calendrier_->garderIndexPropre();
  calendrier_->lier(0, date_);
  calendrier_->brancher(boutonDate, 0);

  // The boxes' rules: colours, Enter as Tab, the date check when the box is left; Backspace, Delete
  // or Cancel empty the whole prescription number; the cost takes digits and one point.
  ui::installerChampDate(date_);
  ui::installerChampEffacable(ordonnance_);
  ui::installerChampNombre(cout_);

  // The call is resolved at the click, once the derived sheet is fully built, so its own
  // Enregistrer runs although it is pure virtual here.
  connect(enregistrer_, &QPushButton::clicked, this, [this] { Enregistrer(); });
  connect(grille_, &ui::Grille::touche, this, [this](int cle) { SupprimerLigneOrdonnance(cle); });
  for (int k = 0; k < 3 && !repro_; ++k)
    connect(options_[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, k] { cliquerType(k); });

  // The height matches the grid's bottom edge: 1860 + 1995 = 3855 for reproduction, 1860 + 1860 =
  // 3720 otherwise.
  setFixedSize(ui::twipsEnPixels(15240), ui::twipsEnPixels(repro_ ? 3855 : 3720));
}

void FeuilleIntervention::remplirListe(QComboBox* c, const char* chemin) {
  c->clear();
  c->setEditText(QString());
  for (const auto& p : lireListe(chemin)) c->addItem(q(p.Libelle), p.Numero);
  // Adding the first item to an empty combo box selects it and copies its text into the edit
  // field; clearing again leaves the field blank until the user chooses.
  c->setEditText(QString());
}

void FeuilleIntervention::afficherLigneOrdonnance(std::int16_t numeroLigne, const EnrOrdo& ligne) {
  // Row 0 is the title row, so 0 can stand for "not found". The search stops at the first match,
  // and a line numbered 0 matches no row.
  int r = 0;
  for (int k = 1; k < grille_->lignes() && r == 0; ++k)
    if (numeroLigne != 0 && entierCellule(*grille_, k, OrdoNumero) == numeroLigne) r = k;
  if (r == 0) r = ligneNouvelle(*grille_);
  ecrireLigneOrdonnance(*grille_, r, numeroLigne, ligne);
}

void FeuilleIntervention::ouvrirLigneOrdonnance(int ligne, const QString& feuille, bool colonne) {
  if (ligne < 1 || ligne >= grille_->lignes()) return;
  grille_->setLigne(ligne);
  if (colonne) grille_->setColonne(OrdoNumero);
  // Set before the window opens, and also for a row without a line: the shared number then becomes
  // 0 and no sheet opens. A negative cell counts as 0.
  partage::NumOrdoCourant = static_cast<std::int16_t>(std::max(0, entierCellule(*grille_, ligne, OrdoNumero)));
  if (partage::NumOrdoCourant != 0) ui::OuvrirFenetre(feuille);
}

// The text is returned unchecked, even when empty; the saves decide whether a date is required.
std::string FeuilleIntervention::dateIntervention() const { return date_->texte().toStdString(); }

}  // namespace korvel::sanitaire
