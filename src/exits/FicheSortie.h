#pragma once
// What the five exit windows have in common: the exit sheet of one animal and its variants (the
// exit consultation, the grouped exit of a list, the exit of part of a batch and its consultation).
// The same controls under the same names (TextGris_k, Combo1_k, CommandPlus_k, MaskEdBoxDate_k,
// MaskEdBoxHeure_0, TextNb_k, Text_k, RichTextBox, Check1_k, Command1), the behaviour of every box
// (colours, Enter, keystroke filters, the date and hour checks, the pop-up calendar, the lot's
// locations, the "+" buttons and the lists they reload), the exit record read from the boxes, and
// the counts of a batch checked against those remaining.
#include <QString>
#include <array>

#include "EnrIdentite.h"
#include "Compteur.h"
#include "EnrSortie.h"
#include "FenetresTypes.h"
#include "SortiesAnimaux.h"
#include "NomsFenetres.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
}  // namespace korvel::ui

namespace korvel::sorties {

inline const QString kTitreSorties = QStringLiteral("Sorties");
inline const QString kMessageSortiesSuperieures = QStringLiteral("Le nombre de Sorties est supérieur aux animaux restant");
// An exit is dated: without a date the animal would be marked exited while the register counts it
// present.
inline const QString kTitreDateSortie = QStringLiteral("Date de Sortie");
inline const QString kMessageDateSortie = QStringLiteral("Veuillez saisir la date de sortie");

// The lambing consultation sheet whose "Etat au" boxes 9, 10 and 11 show a batch's counters 10 to 12.
inline const QString kFicheAgnelageCons = ui::noms::kReproEntreesCons;

// The window variants.
enum class Modele {
  Sortie,           // Ident_Sorties: one animal record
  Consultation,     // Ident_Sorties_Cons: a stored exit shown and corrected
  Groupee,          // Ident_Sorties_Gr: every animal of a list
  Lot,              // Ident_Sorties_Engr: part of a batch
  LotConsultation,  // Ident_Sorties_Engr_Cons: a stored exit of part of a batch
};

// A number as the count boxes show it: Format(v, "00").
QString formatDeuxChiffres(double v);

class FicheSortie : public ui::Feuille {
  Q_OBJECT
 public:
  // The animal record the sheet loaded (0: none; the save then writes nothing).
  int numeroAnimal() const { return numero_; }

  // Behaviours, as the events of the controls run them.
  // A choice in the lot list: the chosen lot's two locations into TextGris_5 and TextGris_6.
  void AfficherLot();
  // CommandPlus(index): the reference editor of the list beside it, named in FormAppelante.
  void OuvrirEditeurListe(int index);
  // The activation: reloads the buyers or the carriers after their editor.
  void RechargerListesSaisie();
  // "Enregistrer".
  virtual void enregistrer() = 0;

 protected:
  FicheSortie(Modele modele, QWidget* parent = nullptr);

  // Loading steps every variant shares: today in the calendar and the exit date, the place on the
  // screen, the caption, the lists (the categories, or the exit causes for the consultation).
  void chargementCommun();
  // The shared loading, then the animal NumAnimalCourant names taken as the sheet's own: false,
  // with "Enregistrer" disabled, when it names no animal of the register.
  bool chargerAnimalCourant();
  // The identity boxes from an animal record: number, band, order, breed, entry date, category,
  // lot and its locations; the counts of the batch (counters 11 and 12) into the males and females
  // boxes; the category of the latest journal event of the key.
  void afficherIdentite(const EnrIdentite& e);
  // The boxes from a stored exit record (the consultations).
  void afficherSortie(const EnrSortie& s);
  // The exit record the boxes give (NumAnimal left 0).
  EnrSortie lireSortie() const;
  // An exit date typed; otherwise the refusal, the focus in the date box.
  bool dateSortieSaisie();

  // The counts of a batch. restants_ holds the animals gone out before this exit and the males and
  // females remaining, set at loading.
  int males() const;
  int femelles() const;
  // The check of the two count boxes: false after the message, the box `boite` (10 or 11) emptied
  // and focused.
  bool comptesAcceptes(int boite);
  // A count box left (the batch sheets): `zeroSiVide` puts "0" into an empty box first.
  void quitterComptage(int boite, bool zeroSiVide);
  // The unit weight and price from the totals and the number of animals.
  void calculerUnitaires();
  // The total weight (1) or price (5) left: shown with two decimals, and its unit value.
  void quitterTotal(int boite);
  // The batch's counters after this exit.
  EtatLot etatApres() const;
  // Writes boxes 9, 10 and 11 of the lambing consultation sheet, when it is loaded.
  static void ecrireEtatAu(const EtatLot& etat);

  // The save of both batch sheets, after the date and the counts are checked again: the lambing
  // consultation's boxes, the exit record, the batch marked exited with its new counters 10 to 12,
  // and the journal event. The exit of part of a batch appends it always (the counters following
  // the key's latest event, or the state read at loading when there is none); the consultation
  // only after an earlier event of the key, with the batch's new counters.
  void enregistrerLot();

  // A list of address-book cards: the live cards, trimmed, each with its card number.
  static void remplirTiers(QComboBox* liste, const Compteur& tiers);

  // Closes the sheet after a save.
  void fermer();
  // Closes the sheet after a save that succeeded; shows a failed one.
  void fermerSiReussi(const Resultat& r);

  bool event(QEvent* e) override;
  // The lot the loading shows, whose locations it showed with it.
  void retenirLot();

  Modele modele_;
  int numero_ = 0;
  EtatLot restants_;
  std::array<QLineEdit*, 7> gris_{};
  std::array<QLabel*, 7> labelGris_{};
  std::array<QComboBox*, 4> combo_{};
  std::array<QPushButton*, 4> plus_{};
  std::array<QLabel*, 4> labelCombo_{};
  std::array<ui::BoiteMasquee*, 3> date_{};
  std::array<QPushButton*, 3> boutonDate_{};
  ui::BoiteMasquee* heure_ = nullptr;
  std::array<QLineEdit*, 12> nb_{};
  std::array<QLabel*, 12> labelNb_{};
  std::array<QLineEdit*, 4> texte_{};
  QTextEdit* riche_ = nullptr;
  std::array<QCheckBox*, 3> check1_{};
  QPushButton* command1_ = nullptr;
  QListWidget* listIdent_ = nullptr;
  ui::FrameCalendrier* calendrier_ = nullptr;
  QString lotAffiche_;

 private:
  void construire();
  void installerComportements();
};

}  // namespace korvel::sorties
