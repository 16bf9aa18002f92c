#pragma once
// The day note: a rich-text note for one day, kept in \Agendas\yyyymmdd.rtf. The window edits it
// with a small format bar (bold, italic, underline, colour, size) and a status bar telling the day
// and whether the note is saved. An empty note leaves no file.
#include <QMainWindow>
#include <QString>
#include <string>

#include "AnnuaireFenetres.h"

class QComboBox;
class QLabel;
class QTextEdit;
class QTextCharFormat;

namespace korvel::app {

// "\Agendas\yyyymmdd.rtf" for a day "dd/mm/yyyy"; empty when the text is not a date.
std::string cheminNote(const QString& date);

// The first 15 characters of the day's note as plain text, line breaks and tabs as blanks; empty
// when the day has no note. The main window shows it beside each day.
QString extraitNote(const QString& date);

class NoteDuJour : public QMainWindow, public ui::AvecCycleDeVie {
  Q_OBJECT
 public:
  explicit NoteDuJour(const QString& date, QWidget* parent = nullptr);

  const QString& date() const { return date_; }
  QTextEdit* editeur() const { return editeur_; }
  bool estModifiee() const;

  // Writes the note (removes the file when the note is empty); true when done. A failure is
  // shown and the note stays marked modified.
  bool enregistrer();

  // Formats of the selection, or of what is typed next when nothing is selected.
  void mettreEnGras(bool oui);
  void mettreEnItalique(bool oui);
  void souligner(bool oui);
  void appliquerCouleur(const QColor& couleur);
  void appliquerTaille(double points);

  // Closing work: a modified note is offered for saving.
  void dechargement() override;

 signals:
  // The note of that day was written or removed: the agenda may show its new extract.
  void noteEnregistree(const QString& date);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void charger();
  void fusionner(const QTextCharFormat& f);
  void suivreFormat(const QTextCharFormat& f);
  void montrerEtat(const QString& etat);
  // Asks whether to save a modified note; false when the window must stay open (failed save).
  bool proposerEnregistrement();

  QString date_;
  std::string chemin_;
  QTextEdit* editeur_ = nullptr;
  QLabel* jour_ = nullptr;
  QLabel* etat_ = nullptr;
  QComboBox* taille_ = nullptr;
  QAction* gras_ = nullptr;
  QAction* italique_ = nullptr;
  QAction* souligne_ = nullptr;
};

// Shows the note window of `date`: a note window of another day is unloaded first (its closing
// work offers to save it). The window is the registry's "NoteDuJour".
NoteDuJour* OuvrirNoteDuJour(const QString& date);

}  // namespace korvel::app
