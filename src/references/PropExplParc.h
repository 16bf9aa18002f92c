#pragma once
// "PropExplParc", the register of the farm's parcels (the forage crop plan), and "PropExplBat",
// the register of its sites and buildings: two card-list editors (EditeurFiches) over
// \Propos\Admin\PropParcelles.fic and \Propos\Admin\PropBat.fic.
//
// The parcels register differs from the address book's lists in that:
//   - it reloads whenever it comes back from another window of the program (Recharge): the boxes
//     emptied, the mode and the current parcel kept (closing a message box reloads nothing);
//   - a save wants a name, a block number and an area whose numbers are not 0; a block number box
//     left shows three digits ("007");
//   - the crop ("Culture") is read-only: a modification or a deletion keeps the crop the card holds;
//   - a new parcel keeps its boxes and opens the crop rotation window for it, handing it the parcel;
//     a modification empties the boxes and closes the register when FormAppelante holds its name;
//   - "+" opens the crop rotation of the current parcel.
// The buildings register: its Site box starts with "FR" when it opens; the hidden "Ind. Site"
// carries its field over; every save closes it when FormAppelante holds its name.
#include "EditeurFiches.h"

namespace korvel::ui {
class RetourFenetre;
}

namespace korvel::references {

inline const QString kMessageParcelle = QStringLiteral("Veuillez compléter la fiche");
inline const QString kTitreParcelle = QStringLiteral("Enregistrement d'une parcelle");
inline const QString kMessageAssolement = QStringLiteral("Veuillez compléter les données\r(Parcelle, Ilôt, Superficie)");
inline const QString kTitreAssolement = QStringLiteral("Assolement");

DescriptionEditeurFiches descriptionParcelles();
DescriptionEditeurFiches descriptionBatiments();

class PropExplParc : public EditeurFiches {
  Q_OBJECT
 public:
  explicit PropExplParc(QWidget* parent = nullptr);

  // The reload of every activation: the boxes emptied, the grid rebuilt from the files.
  void Recharge();
  // "+": the crop rotation of the current parcel.
  void OuvrirRotation();

 protected:
  bool controlerFiche() override;
  void ficheEnregistree(bool nouvelle, int numero) override;
  EnrTiers ficheSupprimee(int numero) const override;
  bool event(QEvent* e) override;

 private:
  // Shows the crop rotation window and hands it the parcel `numero` with the boxes' texts.
  void afficherRotation(int numero);

  ui::RetourFenetre* retour_ = nullptr;
};

class PropExplBat : public EditeurFiches {
  Q_OBJECT
 public:
  explicit PropExplBat(QWidget* parent = nullptr);
  void chargement() override;
};

}  // namespace korvel::references
