#pragma once
// The caption clock of the module windows: every second the window's caption becomes its title
// text, its day name, two blanks, the date and time "dd/mm/yyyy hh:mm:ss" and SuffixeTitre.
#include <QDateTime>
#include <QObject>
#include <QString>

class QTimer;
class QWidget;

namespace korvel::ui {

// The title texts of the module windows that carry a caption clock.
inline const QString kTitreHorlogeIdentification =
    QStringLiteral("Trevane - Korvel - Registre d'Identification des animaux  -  ");
inline const QString kTitreHorlogeRepro = QStringLiteral("Trevane - Korvel - Registre Reproduction -  ");
inline const QString kTitreHorlogeSanitaire = QStringLiteral("Trevane - Korvel - Registre sanitaire -  ");
inline const QString kTitreHorlogeMouvements = QStringLiteral("Trevane - Korvel - Mouvements -  ");
inline const QString kTitreHorlogeViande = QStringLiteral("Trevane - Korvel - Production Viande -  ");
inline const QString kTitreHorlogeLait = QStringLiteral("Trevane - Korvel - Production Lait -  ");

// The title text of the window of that name ("Identification", "Repro", "Sanitaire",
// "Mouvements", "Viande", "Lait"); empty for any other.
QString titreHorloge(const QString& fenetre);

// The full day name ("Lundi " ... "Dimanche ", trailing blank included) of a date "dd/mm/yyyy";
// empty when it is not a date.
QString nomJourDe(const QString& date);

// title + day name + two blanks + "dd/mm/yyyy hh:mm:ss" + suffix, with nothing between.
QString formaterTitreHorloge(const QString& titre, const QString& nomJour, const QDateTime& instant,
                             const QString& suffixe);

// The one-second timer ("Timer1") of a window's caption clock, running while the window is
// loaded (it is the window's child). The day name is taken once, when the clock is made, from
// DateDuJour unless given: after midnight the caption keeps the day name of the load.
class HorlogeTitre : public QObject {
  Q_OBJECT
 public:
  HorlogeTitre(QWidget* fenetre, const QString& titre);
  HorlogeTitre(QWidget* fenetre, const QString& titre, const QString& nomJour);

  // One tick: the caption is rewritten with the present date and time.
  void RafraichirTitre();
  // The caption the clock writes at `instant` (SuffixeTitre read at each call).
  QString titreA(const QDateTime& instant) const;

  QTimer* minuterie() const { return minuterie_; }
  const QString& nomJour() const { return nomJour_; }

 private:
  QWidget* fenetre_;
  QString titre_;
  QString nomJour_;
  QTimer* minuterie_;
};

}  // namespace korvel::ui
