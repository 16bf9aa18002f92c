#include "EditeursListes.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Champs.h"
#include "Compteur.h"
#include "Conversions.h"
#include "Fichiers.h"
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

namespace {

// The model of a long list (nouvelleListeLongue), none for another list.
ModeleTextesEnBloc* modeleEnBloc(QComboBox* liste) {
  return liste ? dynamic_cast<ModeleTextesEnBloc*>(liste->model()) : nullptr;
}

// A long list's places go in as one block (its own, or one shared with other lists), in one
// reset; the first one is chosen.
template <class Textes>
void montrerLieux(QComboBox* liste, ModeleTextesEnBloc* modele, Textes textes,
                  std::shared_ptr<LargeursGardees> largeurs = {}) {
  const QSignalBlocker bloque(liste);
  modele->remplacer(std::move(textes), std::move(largeurs));
  liste->setCurrentIndex(modele->rowCount() == 0 ? -1 : 0);
}

}  // namespace

void remplirLieux(QComboBox* liste, const std::vector<Lieu>& lieux) {
  if (!liste) return;
  if (ModeleTextesEnBloc* modele = modeleEnBloc(liste)) {
    std::size_t octets = 0;
    for (const Lieu& l : lieux) octets += l.libelle.size();
    TextesEnBloc textes;
    textes.reserver(lieux.size(), octets);
    for (const Lieu& l : lieux) textes.ajouter(l.libelle, l.numero);
    montrerLieux(liste, modele, std::move(textes));
    return;
  }
  const QSignalBlocker bloque(liste);
  liste->clear();
  for (const Lieu& l : lieux) liste->addItem(q(l.libelle), l.numero);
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

namespace {

// The places of a list file as a long list read them last, and the files read: kept for the next
// long list filled from it (the same window opened again) while they are as they were read, with
// the widths the lists measured over them. The lists filled from them read them there, each
// making a copy of its own only when one of its items is added, removed or changed.
struct LieuxLus {
  LecturesGardees lectures;
  std::shared_ptr<const TextesEnBloc> textes;
  std::shared_ptr<LargeursGardees> largeurs = std::make_shared<LargeursGardees>();
};
LieuxLus& lieuxLus(const Compteur& lieux) {
  // Never destroyed: a list may still be filled while the program ends.
  static auto* lus = new std::map<std::string, LieuxLus>;
  return (*lus)[std::string(lieux.fichier)];
}

}  // namespace

bool RemplirListeLieux(QComboBox* liste, const Compteur& lieux) {
  if (lireCompteur(lieux) == 0) return false;
  ModeleTextesEnBloc* modele = modeleEnBloc(liste);
  if (!modele) {
    remplirLieux(liste, lireLieux(lieux));
    return true;
  }
  LieuxLus& gardes = lieuxLus(lieux);
  if (!gardes.lectures.inchangees()) {
    // Read straight into the block (sized for the usual label), without a list of places between.
    LieuxLus lus;
    {
      const NoterLectures noter(lus.lectures);
      const auto cartes = static_cast<std::size_t>(std::max(0, nombreLisible(lieux)));
      TextesEnBloc textes;
      textes.reserver(cartes, 16 * cartes);
      parcourirLieux(lieux, [&](std::string_view libelle, int numero) { textes.ajouter(libelle, numero); });
      lus.textes = std::make_shared<const TextesEnBloc>(std::move(textes));
    }
    gardes = std::move(lus);
  }
  montrerLieux(liste, modele, gardes.textes, gardes.largeurs);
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

bool RechargerParcellesBatiments(QComboBox* parcelles, QComboBox* batiments) {
  const QString appelante = partage::FormAppelante;
  const auto recharger = [](QComboBox* liste, const Compteur& c) {
    if (!RemplirListeLieux(liste, c)) return false;
    partage::FormAppelante.clear();
    return true;
  };
  if (appelante == kEditeurParcelles) return recharger(parcelles, compteurs::ExplParcelles);
  if (appelante == kEditeurBatiments) return recharger(batiments, compteurs::ExplBat);
  return false;
}

}  // namespace korvel::ui
