#pragma once
// "Mouvements_Lot" and "Mouvements_Lot0": the two lot animal lists, one window made twice. Each
// lists, when it loads, the animals present in the lot selected in the lots window ("Mouvements"),
// newest first, captioned with that lot. The lots window opens the second pane first, then the
// first one above it.
//
// With both panes open, the right button on an animal's row (the row last chosen with the left
// button) opens the frame "Changement de lot d'un animal". Its "Enregistrer" moves that animal into
// the lot selected in the lots window at that moment: the animal's identity record takes the lot,
// its parcel and building and the date of the frame, a placement "E" goes into the lot journal, and
// the animal's row passes into the other pane. The frame acts on the animal it was opened for,
// never on a row or a shared number read again at the save.
#include <QPointer>
#include <QString>
#include <array>

#include "ListeAnimaux.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace korvel::ui {
class BoiteMasquee;
class FrameCalendrier;
}  // namespace korvel::ui

namespace korvel::mouvements {

inline const QString kTitreChangementLot = QStringLiteral("Changement de lot d'un animal");
inline const QString kMessageAnimalHorsListe = QStringLiteral(
    "L'animal choisi n'est plus dans la liste : choisissez-le de nouveau avec le bouton droit.\rRien n'a été "
    "enregistré.");
inline const QString kMessageAutreListeFermee = QStringLiteral(
    "La liste qui doit recevoir l'animal est fermée : ouvrez de nouveau la liste des animaux du lot de "
    "destination.\rRien n'a été enregistré.");
inline const QString kMessageAucunLot = QStringLiteral(
    "Aucun lot n'est choisi dans la liste des lots : choisissez le lot de destination.\rRien n'a été enregistré.");

// What makes each pane itself.
struct Volet {
  QString nom;          // its registry name
  QString autre;        // the other pane's
  int* drapeau;         // its flag, 1 while it is loaded
  int* drapeauAutre;    // the other pane's
  ListeAnimaux::Apparence apparence;
  int calendrierGauche, calendrierHaut;  // the calendar frame's place in the window, in twips
  FormatTravail travail;                 // how its loading writes the work number
};
// "Mouvements_Lot" (flag LotOuvert, the upper pane) and "Mouvements_Lot0" (flag Lot0Ouvert).
const Volet& voletPremier();
const Volet& voletSecond();

class ListeDuLot : public ListeAnimaux {
  Q_OBJECT
 public:
  explicit ListeDuLot(const Volet& volet, QWidget* parent = nullptr);

  void chargement() override;
  void dechargement() override;

  const Volet& volet() const { return volet_; }
  // The lot number listed at loading.
  int lot() const { return lot_; }

  // The right button: the frame for the row last chosen, while the other pane is open.
  void OuvrirChangementLot();
  // "Enregistrer" and " Annuler" of the frame.
  void ChangerLotAnimal();
  void AnnulerChangementLot();

  QGroupBox* cadreChangement() const { return cadre_; }
  // The animal the frame was opened for (0: none).
  int animalDuCadre() const { return animalCadre_; }

  // A row moved in from the other pane, the row of animal `numero`: into row 1 while the grid lists
  // no animal, else a new last row; the grid repainted, its last row current. The grid gives the
  // row's animal (Grille::numero) as for the rows it was filled with.
  void recevoirLigne(const QStringList& cellules, int numero);

 protected:
  void remplir() override;

 private:
  void construireCadre();
  void afficherDestination();

  Volet volet_;
  int lot_ = 0;
  QGroupBox* cadre_ = nullptr;
  std::array<QLineEdit*, 4> textF1_{};
  ui::BoiteMasquee* date_ = nullptr;
  ui::FrameCalendrier* calendrier_ = nullptr;
  int animalCadre_ = 0;
  QMetaObject::Connection suiviSelection_, suiviRechargement_;
};

}  // namespace korvel::mouvements
