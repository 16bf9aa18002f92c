#include "EditeursListes.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "Champs.h"
#include "Compteur.h"
#include "Conversions.h"
#include "ListeEnBloc.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::ui {

bool OuvrirEditeurListe(const QString& editeur) {
  if (!afficher(editeur)) return false;
  partage::FormAppelante = editeur;
  return true;
}

void ReafficherEditeursPropAnim(const QStringList& editeurs, const QString& soiMeme) {
  if (partage::FormAppelante != ui::noms::kPropAnim) return;
  for (const QString& nom : editeurs)
    if (nom != soiMeme) afficher(nom);
}

void remplirLieux(QComboBox* liste, const std::vector<Lieu>& lieux) {
  if (!liste) return;
  const QSignalBlocker bloque(liste);
  if (auto* modele = dynamic_cast<ModeleTextesEnBloc*>(liste->model())) {
    // A long list's model (nouvelleListeLongue): the places go in as one block, in one reset.
    std::size_t octets = 0;
    for (const Lieu& l : lieux) octets += l.libelle.size();
    TextesEnBloc textes;
    textes.reserver(lieux.size(), octets);
    for (const Lieu& l : lieux) textes.ajouter(l.libelle, l.numero);
    modele->remplacer(std::move(textes));
  } else {
    liste->clear();
    for (const Lieu& l : lieux) liste->addItem(q(l.libelle), l.numero);
  }
  liste->setCurrentIndex(lieux.empty() ? -1 : 0);
}

void remplirListeTiers(QComboBox* liste, const Compteur& tiers) {
  if (!liste) return;
  const QSignalBlocker bloque(liste);
  liste->clear();
  for (const Lieu& l : lireLieux(tiers)) liste->addItem(q(l.libelle), l.numero);
  liste->setCurrentIndex(-1);
  if (liste->isEditable()) liste->setEditText(QString());
}

bool RechargerVeterinaires(QComboBox* liste) {
  if (partage::FormAppelante != kEditeurTiersSanit) return false;
  partage::FormAppelante.clear();
  remplirListeTiers(liste, compteurs::TiersSanit);
  return true;
}

bool RemplirListeLieux(QComboBox* liste, const Compteur& lieux) {
  if (lireCompteur(lieux) == 0) return false;
  remplirLieux(liste, lireLieux(lieux));
  return true;
}

void choisirLieu(QComboBox* liste, const std::string& stocke) {
  if (!liste) return;
  const int i = liste->findText(q(rogner(stocke)));
  if (i >= 0) {
    liste->setCurrentIndex(i);
    return;
  }
  liste->addItem(q(stocke));
  liste->setCurrentIndex(liste->count() - 1);
}

void choisirSansFrappe(QComboBox* liste) {
  equiper(liste)->surCaractere([](int& c) {
    if (c != 13) c = 0;
  });
}

void RechargerParcellesBatiments(QComboBox* parcelles, QComboBox* batiments) {
  const QString appelante = partage::FormAppelante;
  const auto recharger = [](QComboBox* liste, const Compteur& c) {
    if (RemplirListeLieux(liste, c)) partage::FormAppelante.clear();
  };
  if (appelante == kEditeurParcelles) recharger(parcelles, compteurs::ExplParcelles);
  else if (appelante == kEditeurBatiments) recharger(batiments, compteurs::ExplBat);
}

}  // namespace korvel::ui
