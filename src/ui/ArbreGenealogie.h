#pragma once
// The tree of fourteen ancestor positions as a window shows it, for the pedigree sheets and the
// breeding-stock registers alike: the controls of each position and what the tree does with them
// (the lists of breeding animals, the pick of a listed animal with its own recorded ancestors, a
// stored pedigree shown as texts, what the controls hold for a save).
//
// Position k is served by the controls of index i = 2k: the frame Frame_i (its caption the role
// word and the breed), the number combo Combo_i, its partner Combo_{i+1} (the name), the "Inscr"
// box CheckInscr_i and the hidden list ListRace_i of the listed animals' breeds. The number combos
// of one sex share one list of animals (ModeleReproducteurs): seven combos, one copy.
#include <QAbstractTableModel>
#include <QColor>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "AjustementFenetre.h"
#include "EnrGenea.h"
#include "EnrReproducteur.h"
#include "ReglesArbreGenealogie.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListView;
class QWidget;

namespace korvel::ui {

// The live animals of one register as the number combos list them: column 0 the identification
// (item data, Qt::UserRole: the record number), column 1 the breed (the rows of ListRace_i).
class ModeleReproducteurs : public QAbstractTableModel, public TextesUtf8 {
 public:
  explicit ModeleReproducteurs(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void remplir(std::vector<ReproducteurListe> animaux);
  // The same with a list shared with other models (copied only when a row of it changes here).
  void remplir(std::shared_ptr<const std::vector<ReproducteurListe>> animaux);
  // The entry of record `numero` replaced by `animal`, or added at its place in record order when
  // the list has none; taken out when `animal` is null. The other rows stay as they are.
  void actualiser(int numero, const ReproducteurListe* animal);
  const std::vector<ReproducteurListe>& animaux() const { return *animaux_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  std::string_view texteUtf8(int ligne, int colonne) const override;

 private:
  std::vector<ReproducteurListe>& modifiables();
  // The list shown, and the same when it is this model's own (made here, changed only here).
  std::shared_ptr<const std::vector<ReproducteurListe>> animaux_ = std::make_shared<const std::vector<ReproducteurListe>>();
  std::shared_ptr<std::vector<ReproducteurListe>> propres_;
};

// A frame of the tree: a click on its own surface (not on a control inside it) opens the breed
// chooser.
class CadreAscendant : public QGroupBox {
 public:
  CadreAscendant(const QString& titre, QWidget* parent, std::function<void()> clic)
      : QGroupBox(titre, parent), clic_(std::move(clic)) {}

  // The colours of the frame: its surface and border, and its caption.
  void colorer(const QColor& fond, const QColor& bordure, const QColor& titre);

 protected:
  // Drawn here rather than through a style sheet: a style sheet sends every control inside the
  // frame through the style-sheet engine, which makes the fourteen frames slow to build.
  void paintEvent(QPaintEvent* e) override;

  void mousePressEvent(QMouseEvent* e) override {
    QGroupBox::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && !childAt(e->position().toPoint()) && clic_) clic_();
  }

 private:
  std::function<void()> clic_;
  QColor fond_, bordure_, titre_;
  bool colore_ = false;
};

// The frame of position k's caption style: blue for the dams, red for the sires, on light blue-grey,
// in 9.75 pt, bold italic for the parents.
void styliserCadre(CadreAscendant* cadre, int k);
// A number or partner combo of the tree: editable, no completer, and neither Enter nor leaving the
// box picks the listed animal that bears the typed text (only a choice in the list does). Its
// drop-down list is fitted to its longest item when it first opens.
QComboBox* nouveauComboArbre(int i, QWidget* parent);

class ArbreGenealogie;

// The tree's brackets: white lines (Line1, Line2, ...) on `fond` joining each frame of the first
// two columns to the frames of its parents, drawn from the frames as placed.
void tracerLiens(QWidget* fond, const ArbreGenealogie& arbre);

class ArbreGenealogie {
 public:
  std::array<QGroupBox*, 28> cadres{};
  std::array<QComboBox*, 28> combos{};
  std::array<QCheckBox*, 28> inscrits{};
  // The hidden breed lists ListRace_i. A window that names `fondListesRaces` leaves them to be made
  // there when first asked for (listeRace); the others make all 28 themselves.
  mutable std::array<QListView*, 28> listesRaces{};
  QWidget* fondListesRaces = nullptr;
  QLineEdit* rang = nullptr;  // the litter rank, shown with position 0
  // The pedigree sheets list the animals in the partner combos too; the registers do not.
  bool partenairesListes = true;

  // The breed list of index j, made (hidden, bound to its pair's list for an even j) when first
  // asked for in a window that makes them on demand.
  QListView* listeRace(int j) const;

  // Binds pair i (i even) and its breed list to `modele`, with no choice and empty texts.
  void lierPaire(int i, ModeleReproducteurs* modele);
  // Every dam pair to `brebis`, every sire pair to `beliers`.
  void lier(ModeleReproducteurs* brebis, ModeleReproducteurs* beliers);
  // Sets the text of combo i without choosing an item (and without running the pick).
  void afficherTexteSansChoix(int i, const QString& texte);
  // Clears the choice and the text of combo i; true when an entry was chosen.
  bool viderCombo(int i);

  // The pick in combo i (its chosen entry changed): the pair follows, the frame shows the chosen
  // animal's breed (the bare role word without a choice); its registration, its number in the
  // partner combo and its own recorded ancestors fill the positions above it (for the dam, her
  // litter rank too). The record is read from the register of the position's sex.
  void choisirReproducteur(int i);

  // The reset of a loading or a display: bare role words, cleared boxes, empty texts.
  void reinitialiserPositions();
  // A stored pedigree: captions, "Inscr" boxes, numbers and names as texts only, and the rank.
  void afficherAscendants(const std::array<EnrAscendant, kPositions>& ascendants, std::int16_t rangPortee);
  // What the controls of the fourteen positions hold, as a save reads them.
  std::array<SaisiePosition, kPositions> positions() const;

  // The litter rank is checked when its box is left: a value that does not fit a 2-byte field is
  // refused with its message (in `fenetre`) and the box takes the focus back.
  void installerControleRang(QWidget* fenetre);

 private:
  bool enChoix_ = false;
  // The list of animals each pair (even index) is bound to, which its breed list shows in column 1.
  std::array<QPointer<ModeleReproducteurs>, 28> modelesPaires_{};
};

}  // namespace korvel::ui
