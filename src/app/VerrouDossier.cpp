/*
 * Reserves the data folder for one program through a lock file and runs the start-up steps behind
 * it. prendre either gets the lock or sorts the refusal into a French message, using what
 * QLockFile and the file itself reveal. demarrer calls it first, then repairs and prepares the
 * data, and stops at the first step that fails. The lock lives as long as the VerrouDossier, so
 * the caller must keep that object while it works on the files.
 */
#include "VerrouDossier.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>

#include "Chemins.h"
#include "Fichiers.h"
#include "Initialisation.h"

namespace korvel::app {

VerrouDossier::VerrouDossier() : verrou_(std::make_unique<QLockFile>(QString::fromStdString(chemin(chemins::Verrou).string()))) {
  // A running program keeps its lock however long it runs: only a lock whose program is gone is
  // taken over.
  verrou_->setStaleLockTime(0);
}

// Destroying a QLockFile that is held releases it and deletes the lock file.
VerrouDossier::~VerrouDossier() = default;

bool VerrouDossier::pris() const { return verrou_->isLocked(); }

Resultat VerrouDossier::prendre() {
  // isLocked comes first because QLockFile does not allow a lock already held to be taken again.
  // The 0 means one attempt with no wait, so a refusal shows at once.
  if (verrou_->isLocked() || verrou_->tryLock(0)) return Resultat::reussite();
  const std::string dossier = QDir::toNativeSeparators(QDir::currentPath()).toStdString();
  const QFileInfo fichier(QString::fromStdString(chemin(chemins::Verrou).string()));
  const std::string nomVerrou = QDir::toNativeSeparators(fichier.absoluteFilePath()).toStdString();
  if (verrou_->error() == QLockFile::LockFailedError) {
    qint64 pid = 0;
    QString hote, programme;
    // Tested before the contents are read: a folder holds no lock information either, and would
    // otherwise be reported as a damaged file.
    if (fichier.isDir())
      return Resultat::echec("Le dossier de données " + dossier + " ne peut pas être ouvert : un dossier " + nomVerrou +
                             " se trouve à la place du fichier qui le réserve à un seul programme.\rSupprimez ce "
                             "dossier, puis relancez le programme. Aucun fichier n'a été ouvert.");
    if (!verrou_->getLockInfo(&pid, &hote, &programme))
      return Resultat::echec("Le dossier de données " + dossier + " ne peut pas être ouvert : le fichier " + nomVerrou +
                             ", qui le réserve à un seul programme, est illisible (vide ou abîmé, après une coupure "
                             "de courant ou une copie du dossier).\rSi aucun programme Korvel ne travaille sur ce "
                             "dossier, supprimez ce fichier, puis relancez le programme. Aucun fichier n'a été ouvert.");
    // An empty host name is treated as this computer, so it falls through to the last message just
    // as a matching name does.
    if (!hote.isEmpty() && hote != QSysInfo::machineHostName()) {
      // A lock of another computer (a folder shared on the network, or copied from there): whether
      // its program still runs cannot be seen from here.
      const QString depuis = fichier.lastModified().toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm"));
      return Resultat::echec("Le dossier de données " + dossier + " est ouvert par un programme Korvel sur l'ordinateur « " +
                             hote.toStdString() + " » depuis le " + depuis.toStdString() +
                             ".\rUn seul programme à la fois peut y travailler : fermez-le sur cet ordinateur avant "
                             "de recommencer. S'il n'y est plus ouvert (l'ordinateur s'est arrêté sans le fermer, ou "
                             "le dossier a été copié de cet ordinateur), supprimez le fichier " +
                             nomVerrou + ", puis relancez le programme. Aucun fichier n'a été ouvert.");
    }
    return Resultat::echec("Le dossier de données " + dossier +
                           " est déjà ouvert par un autre programme Korvel.\rUn seul programme à la fois peut y "
                           "travailler : fermez l'autre avant de recommencer. Aucun fichier n'a été ouvert.");
  }
  // The lock file could not be made. Its error does not tell a full disk from a refused right: a
  // write beside it says which.
  const std::string cause = disquePlein(erreurEcriture(chemins::Verrou))
                                ? causeErreur(ENOSPC)
                                : std::string("vérifiez que vous pouvez écrire dans ce dossier");
  return Resultat::echec("Le dossier de données " + dossier + " ne peut pas être réservé à ce programme (fichier " +
                         nomAffiche(chemins::Verrou) + ") : " + cause + ". Aucun fichier n'a été ouvert.");
}

Resultat demarrer(VerrouDossier& verrou) {
  // The lock must come first: without it, the next step could undo a save that another program is
  // still making in this folder.
  if (Resultat r = verrou.prendre(); !r) return r;
  if (Resultat r = reprendreEcrituresInterrompues(); !r) return r;
  if (Resultat r = preparerDonnees(); !r) {
    // The lock stays held on this path; it goes when the caller destroys verrou.
    r.message += "\rLes fichiers de données n'ont pas pu être créés ; la création sera reprise au prochain démarrage.";
    return r;
  }
  return Resultat::reussite();
}

}  // namespace korvel::app
