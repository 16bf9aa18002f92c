#pragma once
// The search panels of a register or list window ("FrameRecherche"): the small frames, hidden until
// the grid's pop-up item "Recherche" shows the one that suits the column double-clicked, each with
// its boxes, a "Chercher" button (CommandChercher_k) and an "X" (CommandFermer_k) that hides them
// all. Every window builds the panels it needs, by their index in the window's array:
//   1  a national number: country code Text_1 ("FR") and number TextNb_1
//   2  a number: TextNb_2
//   3  a text: Text_3
//   4, 6, 7  a choice among options: Option4_k, Option6_k, Option7_k (the first chosen)
//   5  a list of labels, several of which can be ticked: ListeRecherches
//   8  a period: " Du" MaskEdBoxDate_0 and " au" MaskEdBoxDate_1, each with its calendar button
//      CommandDate8_0 / CommandDate8_1
//   9  an age between two bounds: TextNb_9, TextNb_10 and the units Option9_0..2
//   10 the lots, "Lots d'animaux et Situations": the grid Grid10 (its "X" is CommandFermer_9)
// What a search compares, and with what, is the window's own: the panels hold the boxes, the
// checks every window makes of them, and the fillings of the list and of the lot grid.
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "EnrProposition.h"
#include "EnrTiers.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;

namespace korvel::ui {

class BoiteMasquee;
class FrameCalendrier;
class Grille;

inline const QString kTitreLots = QStringLiteral("Lots d'animaux et Situations");
inline const QString kTitrePeriodeRecherche = QStringLiteral("Consultations - Dates Début et Fin");
inline const QString kRienEnFichier = QStringLiteral(" Rien en fichier");

// The lots grid's titles with the lot's two localisations (for ajouterLots), where the usual ones
// have the site and building.
const QStringList& titresLotsLocalisations();

class PanneauxRecherche : public QObject {
  Q_OBJECT
 public:
  static constexpr int kIndexMax = 10;

  // The panels are made as children of `parent` (the area of the window they lie over), hidden.
  explicit PanneauxRecherche(QWidget* parent);

  // Builders, each once; each returns its panel, placed at its usual place (placer() moves it).
  // `filtreCodePays` false: the country box takes every key (its check on leaving stays).
  // `boite1Registre`: the number box also takes "_" and turns letters into capitals (the register's
  // national-number box); otherwise it is a plain number box.
  QGroupBox* ajouterNumero(bool filtreCodePays = true, bool boite1Registre = true);
  QGroupBox* ajouterNombre(int longueurMax);
  QGroupBox* ajouterTexte();
  // `casesACocher`: each label has a box to tick; otherwise the labels are chosen by plain multiple
  // selection (a click selects or unselects one). `indexBoutons`: the index of its "Chercher" and
  // "X" in the window's arrays (5 unless the window names them otherwise).
  QGroupBox* ajouterListe(bool casesACocher = true, int indexBoutons = 5);
  // `titrePeriode` not empty: leaving either box checks the period's order (ControlerPeriode with
  // that title); otherwise each box has the date check alone, or no check at all when `controlees`
  // is false. The calendar fills box 0 and 1; without one the calendar buttons do nothing.
  QGroupBox* ajouterPeriode(FrameCalendrier* calendrier, const QString& titrePeriode = {}, bool controlees = true);
  QGroupBox* ajouterAge();
  // A panel of options (4, 6 or 7) captioned `titre`, one option per caption, the first chosen.
  QGroupBox* ajouterOptions(int index, const QString& titre, const QStringList& legendes);
  // `titres`: the 8 titles of Grid10 (the usual ones when empty); `indexFermer`: the index of its
  // "X" in the window's CommandFermer array.
  QGroupBox* ajouterLots(const QStringList& titres = {}, int indexFermer = 9);

  // The panel of that index, or nullptr.
  QGroupBox* cadre(int index) const;
  // Places a panel at its design place in twips (its size a minimum).
  void placer(int index, int gaucheTwips, int hautTwips, int largeurTwips, int hauteurTwips);
  // Shows a panel over the others, captioned `titre` unless it is empty.
  void afficher(int index, const QString& titre = {});
  // The "X" of every panel: hides them all (MasquerCadresRecherche).
  void MasquerCadresRecherche();

  // OuvrirRecherche, the item "Recherche" of a grid's pop-up menu, once the window has chosen the
  // panel of the column double-clicked: shows panel `index` captioned `titre` (the column's title)
  // and makes it ready: 1 and 3 the focus in their box; 5 the list emptied and filled with the
  // categories of the farm; 8 today's date in " au" and the focus in " Du"; 10 the lots filled
  // (the last recorded first with `lotsDernierEnPremier`), its caption kept. Any other index: nothing.
  void OuvrirPanneau(int index, const QString& titre, bool lotsDernierEnPremier = true);

  // The boxes (nullptr when their panel was not built).
  QLineEdit* codePays() const { return text1_; }
  QLineEdit* numero() const { return textNb1_; }
  QLineEdit* nombre() const { return textNb2_; }
  QLineEdit* texte() const { return text3_; }
  QListWidget* liste() const { return liste_; }
  BoiteMasquee* debut() const { return date0_; }
  BoiteMasquee* fin() const { return date1_; }
  QLineEdit* ageDe() const { return textNb9_; }
  QLineEdit* ageA() const { return textNb10_; }
  // 0 years, 1 months, 2 days.
  int uniteAge() const;
  // The option chosen in an options panel: its index (-1 when none) and its caption.
  int optionChoisie(int index) const;
  QString legendeChoisie(int index) const;
  Grille* grilleLots() const { return grid10_; }

  // --- The list (panel 5) ---
  void viderListe();
  // One row per reference-list row: its label as stored (40 characters, blanks kept), none chosen.
  void remplirListe(const std::vector<EnrProposition>& lignes);
  // One row per card of an address-book list: its trimmed label, its card number as the row's data.
  void remplirListe(const std::vector<EnrTiers>& cartes);
  // The trimmed labels of the rows chosen (ticked, or selected), in the order of the list.
  QStringList lignesChoisies() const;

  // --- The lots (panel 10) ---
  // Fills Grid10 with the lots of the farm (parcourirLots), one row each in record order (the last
  // recorded lot first with `dernierEnPremier`): the lot number, its number in four digits, its
  // name, parcel and building trimmed, its stay's start and end as stored (an empty date empty), its
  // observation; exactly those rows, shaded, the lot of row 1 chosen.
  void remplirLots(bool dernierEnPremier = false);
  // The lot chosen: the number (column 1), a blank and the name (column 2) of the row where the
  // selection ends, row 1 when none was chosen.
  QString lotChoisi() const;

  // --- Checks of a search's values ---
  // The number box of panel 1 made to take a number as long as the entry sheets store it, or the
  // length of the settings `longueur` when that is longer (longueurBoiteNumero).
  void preparerNumero(int longueur);
  // Panel 1's national number, its box made ready first (preparerNumero), not searched with the
  // length of the settings `longueur` (numeroRecherchable, the country box counted): `message`
  // (critical, no title), the number box emptied and given the focus; false.
  bool verifierNumero(int longueur, const QString& message);
  // A number box whose text has not exactly `longueur` characters: `message` (critical, no title),
  // the box emptied and given the focus; false.
  bool verifierLongueur(QLineEdit* boite, int longueur, const QString& message);
  // The period of panel 8 ending before it starts (keys yyyymmdd of the trimmed texts): "Dates non
  // concordantes" titled `titre`, then reinitialiserPeriode(); false.
  bool verifierPeriode(const QString& titre = kTitrePeriodeRecherche);
  // The start box emptied, today's date in the end box, the focus in the start box.
  void reinitialiserPeriode();

 signals:
  // "Chercher" of the panel of that index.
  void chercher(int index);

 private:
  QGroupBox* nouveauCadre(int index, const QString& titre);
  // The "Chercher" and "X" of panel `index`, named after `indexBoutons` (the "X" after `indexFermer`
  // when given).
  void boutons(QGroupBox* cadre, int index, int indexFermer = -1, int indexBoutons = -1);
  void ajouterLigneListe(const QString& texte, int numero);

  QWidget* parent_;
  std::array<QGroupBox*, kIndexMax + 1> cadres_{};
  QLineEdit* text1_ = nullptr;
  QLineEdit* textNb1_ = nullptr;
  QLineEdit* textNb2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QListWidget* liste_ = nullptr;
  BoiteMasquee* date0_ = nullptr;
  BoiteMasquee* date1_ = nullptr;
  QLineEdit* textNb9_ = nullptr;
  QLineEdit* textNb10_ = nullptr;
  std::array<QRadioButton*, 3> option9_{};
  std::array<std::vector<QRadioButton*>, kIndexMax + 1> options_{};
  Grille* grid10_ = nullptr;
  bool casesACocher_ = true;
};

}  // namespace korvel::ui
