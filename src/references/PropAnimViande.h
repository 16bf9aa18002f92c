#pragma once
// "PropAnimViande", "Trevane - Korvel - Repro, Lait, Performances": the breeding and milk
// parameters (PropViande.fic, PropLait.fic), the performance criteria (PerfViande.fic, a label-only
// list on the shared list editor) and the growth references (CroissViande.fic: an age, a typical
// weight and a typical daily gain, kept in the text order of the ages). Everything is edited in
// the window; its closing rewrites the four files. It never closes itself.
//
// Boxes keep their design names: TextInteger_0, _1, _2, _10, _8 (reproduction), _16, _13, _14, _15
// (milk), _3 and _4 (the growth row selected, read only), _5, _6, _7 (the growth entry frame
// PropCroissFrameEnreg, shown by "+" Command0, hidden by "X" Command3 or after its "Enregistrer"
// Command2); List0 the growth ages, List1 and Text1 the criteria, Command1 their "Enregistrer".
// Every TextInteger box takes digits only; Enter in any of them presses Command1.
#include <QString>
#include <map>

#include "FenetresTypes.h"
#include "ListePropositions.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace korvel::ui {
class EditeurPropositions;
}

namespace korvel::references {

inline const QString kTitreViande = QStringLiteral("Trevane - Korvel - Repro, Lait, Performances");

// The hub's editors that this window's closing brings back while the hub is open.
const QStringList& editeursApresViande();

class PropAnimViande : public ui::Feuille {
  Q_OBJECT
 public:
  explicit PropAnimViande(QWidget* parent = nullptr);

  void chargement() override;
  void dechargement() override;

  ui::EditeurPropositions* criteres() const { return criteres_; }
  // The growth rows as the window holds them.
  const std::vector<LigneProposition>& croissance() const { return croissance_.lignes(); }

  // "+", "X" and "Enregistrer" of the growth entry frame.
  void AfficherSaisieCroissance();
  void MasquerSaisieCroissance();
  // Adds the growth row of the entry frame in the order of the ages; false when refused (an empty
  // age, or the list full), the frame then staying open with the focus in the age box.
  bool EnregistrerCroissance();
  // A click in the ages list: the row's weight and daily gain shown.
  void AfficherCroissance();
  // A key down in the ages list; true when it was a deletion key that acted.
  bool SupprimerCroissance(int cle);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  QLineEdit* boite(int k) const { return boites_.at(k); }
  void installerBoiteEntiere(QLineEdit* b);
  void installerTexteCritere();
  QString valeur(int k) const;

  std::map<int, QLineEdit*> boites_;
  QListWidget* ages_ = nullptr;
  QListWidget* listeCriteres_ = nullptr;
  QLineEdit* texteCritere_ = nullptr;
  QGroupBox* cadreCroissance_ = nullptr;
  QGroupBox* saisieCroissance_ = nullptr;
  ui::EditeurPropositions* criteres_ = nullptr;
  ListeEnEdition croissance_;
};

}  // namespace korvel::references
