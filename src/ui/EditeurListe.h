#pragma once
// The small list editor window: a list of a reference list's rows, a label box, for the coded
// lists and the categories a second box, and "Enregistrer". The appointment objects, the entry
// and exit causes, the species, the animal types and the categories are each one of these,
// described by a DessinEditeurListe; the rules are the list editor's (EditeurPropositions). The
// list lives in the window while it is open: the file is read when the window loads and rewritten
// whole when it closes.
//
// The controls keep their design names, all on Frame1: List1 (the rows, in file order), Label1
// (" Intitulé"), Text1 (the label, 30 characters at most), Label2 and Text2 (the code box, in the
// windows that have one) and Command1 ("Enregistrer"). Tab order: Text1, Text2, Command1, List1.
#include <QColor>
#include <QString>
#include <QStringList>
#include <string>

#include "EditeurPropositions.h"
#include "FenetresTypes.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace korvel::ui {

// What differs from one editor window to another.
struct DessinEditeurListe {
  QString titre;               // caption, as designed
  std::string liste;           // the list file ("\Propos\Agendas\Ident.fic"); empty: the rows live
                               // only while the window is open, no file is read or written
  FormeListe forme = kListeLibelles;  // how the closing writes the rows
  QColor cadre;                // background of Frame1
  QColor etiquette;            // background of the captions
  int gaucheTwips = 3045;      // design place and client size
  int hautTwips = 2325;
  int largeurTwips = 2880;
  int hauteurTwips = 4290;
  ReglesEditeur regles;        // the rows and their rules; label-only by default
  // The second box (regles.lignes not Libelles): Label2's caption and the design places of Label2
  // and Text2 on their line (left, width in twips), Text2's length.
  QString legendeCode = QStringLiteral(" Code");
  int gaucheLegendeCode = 120, largeurLegendeCode = 735;
  int gaucheCode = 840, largeurCode = 240;
  int longueurCode = 4;  // the most characters typed in it (the coded lists: their code's length)
  // The hub editors that the closing brings back while FormAppelante is "PropAnim", in order.
  QStringList editeursReaffiches;
};

class EditeurListe : public Feuille {
  Q_OBJECT
 public:
  explicit EditeurListe(DessinEditeurListe dessin, QWidget* parent = nullptr);

  const DessinEditeurListe& dessin() const { return dessin_; }
  EditeurPropositions* editeur() const { return editeur_; }

  // Loading: the window at its place, the rows of the list file, the focus in Text1.
  void chargement() override;
  // Closing: the list file rewritten from the rows (a failure is shown, the former file staying
  // whole), then the hub's editors brought back while the hub is open.
  void dechargement() override;

  // The rows as the list holds them.
  const std::vector<LigneProposition>& lignes() const { return editeur_->lignes(); }

 protected:
  QListWidget* liste() const { return liste_; }
  QLineEdit* texte() const { return texte_; }
  QLineEdit* code() const { return code_; }
  QPushButton* enregistrer() const { return enregistrer_; }
  // A caption of the editor's kind on Frame1 (white bold on the label colour, never cut), for a
  // window with a box of its own.
  QLabel* ajouterLegende(const QString& texte, const QString& nom, int gaucheTwips, int hautTwips, int largeurTwips);

 private:
  // The list as wide as its longest row loaded (at least as designed), the window with it.
  void elargirAuxLignes();

  DessinEditeurListe dessin_;
  QListWidget* liste_ = nullptr;
  QLineEdit* texte_ = nullptr;
  QLineEdit* code_ = nullptr;
  QPushButton* enregistrer_ = nullptr;
  EditeurPropositions* editeur_ = nullptr;
};

}  // namespace korvel::ui
