#include "Horloge.h"

#include <QTimer>
#include <QWidget>

#include "Dates.h"
#include "Partage.h"
#include "NomsFenetres.h"

namespace korvel::ui {

QString titreHorloge(const QString& fenetre) {
  if (fenetre == ui::noms::kIdentification) return kTitreHorlogeIdentification;
  if (fenetre == ui::noms::kRepro) return kTitreHorlogeRepro;
  if (fenetre == ui::noms::kSanitaire) return kTitreHorlogeSanitaire;
  if (fenetre == ui::noms::kMouvements) return kTitreHorlogeMouvements;
  if (fenetre == ui::noms::kViande) return kTitreHorlogeViande;
  if (fenetre == ui::noms::kLait) return kTitreHorlogeLait;
  return {};
}

QString nomJourDe(const QString& date) {
  return QString::fromStdString(nomJourComplet(numeroJourSemaine(date.toStdString())));
}

QString formaterTitreHorloge(const QString& titre, const QString& nomJour, const QDateTime& instant,
                             const QString& suffixe) {
  return titre + nomJour + QStringLiteral("  ") + instant.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
         suffixe;
}

HorlogeTitre::HorlogeTitre(QWidget* fenetre, const QString& titre)
    : HorlogeTitre(fenetre, titre, nomJourDe(partage::DateDuJour)) {}

HorlogeTitre::HorlogeTitre(QWidget* fenetre, const QString& titre, const QString& nomJour)
    : QObject(fenetre), fenetre_(fenetre), titre_(titre), nomJour_(nomJour), minuterie_(new QTimer(this)) {
  setObjectName(QStringLiteral("HorlogeTitre"));
  minuterie_->setObjectName(QStringLiteral("Timer1"));
  minuterie_->setInterval(1000);
  connect(minuterie_, &QTimer::timeout, this, &HorlogeTitre::RafraichirTitre);
  minuterie_->start();
}

QString HorlogeTitre::titreA(const QDateTime& instant) const {
  return formaterTitreHorloge(titre_, nomJour_, instant, partage::SuffixeTitre);
}

void HorlogeTitre::RafraichirTitre() { fenetre_->setWindowTitle(titreA(QDateTime::currentDateTime())); }

}  // namespace korvel::ui
