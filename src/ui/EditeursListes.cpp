#include "EditeursListes.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "Compteur.h"
#include "Conversions.h"
#include "Partage.h"
#include "Registre.h"

namespace korvel::ui {

bool OuvrirEditeurListe(const QString& editeur) {
  if (!afficher(editeur)) return false;
  partage::FormAppelante = editeur;
  return true;
}

void remplirLieux(QComboBox* liste, const std::vector<Lieu>& lieux) {
  if (!liste) return;
  const QSignalBlocker bloque(liste);
  liste->clear();
  for (const Lieu& l : lieux) liste->addItem(q(l.libelle), l.numero);
  liste->setCurrentIndex(lieux.empty() ? -1 : 0);
}

void RechargerParcellesBatiments(QComboBox* parcelles, QComboBox* batiments) {
  const QString appelante = partage::FormAppelante;
  const auto recharger = [](QComboBox* liste, const Compteur& c) {
    if (lireCompteur(c) == 0) return;
    remplirLieux(liste, lireLieux(c));
    partage::FormAppelante.clear();
  };
  if (appelante == kEditeurParcelles) recharger(parcelles, compteurs::ExplParcelles);
  else if (appelante == kEditeurBatiments) recharger(batiments, compteurs::ExplBat);
}

}  // namespace korvel::ui
