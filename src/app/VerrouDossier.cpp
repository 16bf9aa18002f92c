#include "VerrouDossier.h"

#include <QDir>
#include <QSysInfo>

#include "Chemins.h"
#include "Fichiers.h"
#include "Initialisation.h"

namespace korvel::app {

VerrouDossier::VerrouDossier() : verrou_(std::make_unique<QLockFile>(QString::fromStdString(chemin(chemins::Verrou).string()))) {
  // A running program keeps its lock however long it runs: only a lock whose program is gone is
  // taken over.
  verrou_->setStaleLockTime(0);
}

VerrouDossier::~VerrouDossier() = default;

bool VerrouDossier::pris() const { return verrou_->isLocked(); }

Resultat VerrouDossier::prendre() {
  if (verrou_->isLocked() || verrou_->tryLock(0)) return Resultat::reussite();
  const std::string dossier = QDir::toNativeSeparators(QDir::currentPath()).toStdString();
  if (verrou_->error() == QLockFile::LockFailedError) {
    std::string ailleurs;
    qint64 pid = 0;
    QString hote, programme;
    if (verrou_->getLockInfo(&pid, &hote, &programme) && !hote.isEmpty() && hote != QSysInfo::machineHostName())
      ailleurs = " sur l'ordinateur « " + hote.toStdString() + " »";
    return Resultat::echec("Le dossier de données " + dossier + " est déjà ouvert par un autre programme Korvel" +
                           ailleurs +
                           ".\rUn seul programme à la fois peut y travailler : fermez l'autre avant de "
                           "recommencer. Aucun fichier n'a été ouvert.");
  }
  return Resultat::echec("Le dossier de données " + dossier + " ne peut pas être réservé à ce programme (fichier " +
                         nomAffiche(chemins::Verrou) +
                         ") : vérifiez que vous pouvez écrire dans ce dossier. Aucun fichier n'a été ouvert.");
}

Resultat demarrer(VerrouDossier& verrou) {
  if (Resultat r = verrou.prendre(); !r) return r;
  if (Resultat r = preparerDonnees(); !r) {
    r.message += "\rLes fichiers de données n'ont pas pu être créés ; la création sera reprise au prochain démarrage.";
    return r;
  }
  return Resultat::reussite();
}

}  // namespace korvel::app
