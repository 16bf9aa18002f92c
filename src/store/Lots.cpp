#include "Lots.h"

#include <algorithm>
#include <cstring>

#include "AjoutEnregistrement.h"
#include "ChampsBruts.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrAnimLot.h"
#include "EnrIdentite.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {
namespace {

FichierEnregistrements<EnrLot> fichierLots() { return FichierEnregistrements<EnrLot>(std::string(compteurs::Lots.fichier)); }
FichierEnregistrements<EnrLot> fichierSejours() {
  return FichierEnregistrements<EnrLot>(std::string(compteurs::MvtLots.fichier));
}

int dernier(const Compteur& c) { return std::max(0, nombreLisible(c)); }

std::optional<EnrLot> lireVivant(const Compteur& c, int numero) {
  if (numero < 1 || numero > dernier(c)) return std::nullopt;
  EnrLot r = FichierEnregistrements<EnrLot>(std::string(c.fichier)).lire(numero);
  if (estSupprime(r.NomLot)) return std::nullopt;
  return r;
}

void parcourirVivants(const Compteur& c, const std::function<void(int, const EnrLot&)>& visiter,
                      const Disposition<EnrLot>& d = EnrLot::disposition()) {
  parcourirCompte<EnrLot>(
      c,
      [&](int n, const EnrLot& r) {
        if (!estSupprime(r.NomLot)) visiter(n, r);
      },
      d);
}

void parcourirBruts(const Compteur& c, const std::function<void(int, const char*)>& visiter) {
  struct Contexte {
    const std::function<void(int, const char*)>& visiter;
    const Champ<EnrLot>& nom;
    int n = 0;
  } contexte{visiter, champ<EnrLot>("NomLot")};
  constexpr std::size_t kLongueur = 398;
  // Pieces of whole records, small enough to stay in cache; a short last record is no record.
  lireParPieces(c.fichier, kLongueur * 160, static_cast<std::uint64_t>(dernier(c)) * kLongueur,
                [](void* x, const char* octets, std::size_t taille) {
                  auto& ctx = *static_cast<Contexte*>(x);
                  for (std::size_t p = 0; p + kLongueur <= taille; p += kLongueur) {
                    ++ctx.n;
                    if (!estSupprime(texteStocke(octets + p, ctx.nom))) ctx.visiter(ctx.n, octets + p);
                  }
                },
                &contexte);
}

// The place, dates and remark of a stay into a lot or stay record.
void poserValeursSejour(EnrLot& r, const Sejour& s) {
  r.Localisation1 = s.localisation1;
  r.Localisation2 = s.localisation2;
  r.Du = s.du;
  r.Au = s.au;
  r.Observation = s.observation;
}

// The same, the record's reserved fields emptied.
void poserSejour(EnrLot& r, const Sejour& s) {
  poserValeursSejour(r, s);
  r.ReserveEntier1 = 0;
  r.ReserveCourt1.clear();
  r.ReserveLong1.clear();
}

// What the lot editor writes into a lot record (`estLot`) or into its current stay: the name and
// the stay given, the stay open ("__/__/____" in the lot, blanks in the stay).
void poserFicheLot(EnrLot& r, bool estLot, const std::string& nom, Sejour s) {
  s.au = estLot ? std::string(kDateVide) : std::string();
  r.NomLot = nom;
  poserValeursSejour(r, s);
}

Resultat nomRefuse() { return Resultat::echec("Le nom du lot est vide ou commence par \"@@@\" : rien n'a été enregistré."); }

// A failure after earlier writes: the store's message (naming the file), then what stays.
Resultat interrompu(const Resultat& r, const std::string& resteEcrit) {
  return Resultat::echec(r.message + "\r" + resteEcrit);
}

std::string numeroSejour(int n) { return "N° " + std::to_string(n); }

}  // namespace

std::string texteLot(int numLot, std::string_view nomLot) {
  std::string t;
  texteLotDans(numLot, nomLot, t);
  return t;
}

int chiffresNumeroLot(int numLot, char (&chiffres)[12]) {
  int n = 0;
  unsigned v = numLot < 0 ? 0u - static_cast<unsigned>(numLot) : static_cast<unsigned>(numLot);
  do {
    chiffres[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  while (n < 4) chiffres[n++] = '0';  // at least four digits
  return n;
}

void texteLotDans(int numLot, std::string_view nomLot, std::string& t) {
  t.resize(kTexteLotSansNom + nomLot.size());
  t.resize(texteLotDans(numLot, nomLot, t.data()));
}

std::size_t texteLotDans(int numLot, std::string_view nomLot, char* t) {
  // Built in place (no formatting call, no temporaries): a list of lots shows 32,767 of them.
  const std::string_view nom = rognee(nomLot);
  char chiffres[12];
  int n = chiffresNumeroLot(numLot, chiffres);
  char* p = t;
  if (numLot < 0) *p++ = '-';
  while (n > 0) *p++ = chiffres[--n];
  *p++ = ' ';
  if (!nom.empty()) std::memcpy(p, nom.data(), nom.size());
  return static_cast<std::size_t>(p - t) + nom.size();
}

int numeroLotDuTexte(std::string_view texte) {
  long v = 0;
  for (std::size_t i = 0; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i)
    if (v < 100000000) v = v * 10 + (texte[i] - '0');
  return static_cast<int>(std::min<long>(v, 100000000));
}

int dernierLot() { return dernier(compteurs::Lots); }
int dernierSejour() { return dernier(compteurs::MvtLots); }

std::optional<EnrLot> lireLot(int numero) { return lireVivant(compteurs::Lots, numero); }
std::optional<EnrLot> lireSejour(int numero) { return lireVivant(compteurs::MvtLots, numero); }

void parcourirLots(const std::function<void(int, const EnrLot&)>& visiter, bool nomEtNumero) {
  parcourirVivants(compteurs::Lots, visiter,
                   nomEtNumero ? dispositionReduite<EnrLot>({"NumLot", "NomLot"}) : EnrLot::disposition());
}
void parcourirSejours(const std::function<void(int, const EnrLot&)>& visiter) {
  parcourirVivants(compteurs::MvtLots, visiter);
}

void parcourirLotsBruts(const std::function<void(int, const char*)>& visiter) { parcourirBruts(compteurs::Lots, visiter); }
void parcourirSejoursBruts(const std::function<void(int, const char*)>& visiter) {
  parcourirBruts(compteurs::MvtLots, visiter);
}

std::vector<int> animauxDuLot(int numLot) {
  std::vector<int> numeros;
  if (numLot < 1) return numeros;
  const FichierEnregistrements<EnrIdentite> identites{chemins::Identites};
  const int compte = std::clamp(lireCompteur(compteurs::Identites), 0, identites.nombreEnregistrements());
  identites.parcourir(compte, [&](int n, const EnrIdentite& a) {
    if (!estSupprime(a.NumNational) && numeroLotDuTexte(a.Lot) == numLot) numeros.push_back(n);
  });
  return numeros;
}

int prochainLotCree() {
  int n = 0;
  return prochainNumero(compteurs::Lots, n) ? n : 0;
}

Resultat creerLot(const std::string& nom, const Sejour& s, CreationLot& creation, int& numeroLot) {
  if (!identifiantEnregistrable(nom)) return nomRefuse();
  // The numbers of a creation begun are kept; a new one takes both before its first write.
  int l = creation.lot, m = creation.sejour;
  if (!creation.enPartie()) {
    if (Resultat r = prochainNumero(compteurs::Lots, l); !r) return r;
    if (Resultat r = prochainNumero(compteurs::MvtLots, m); !r) return r;
  }
  const bool reprise = creation.enPartie();
  const std::string reste = "Le lot " + numeroSejour(l) + " n'est créé qu'en partie : ";
  const std::string suite = " Un nouveau clic sur « Enregistrer » complète ce même lot.";

  EnrLot sejour = EnrLot::disposition().vierge();
  sejour.NumEnr = static_cast<std::int16_t>(m);
  sejour.NumRenvoi = static_cast<std::int16_t>(l);
  sejour.NumLot = static_cast<std::int16_t>(l);
  poserFicheLot(sejour, false, nom, s);
  if (Resultat r = fichierSejours().ecrire(m, sejour); !r)
    return reprise ? interrompu(r, reste + "son séjour " + numeroSejour(m) + " n'est pas complet." + suite)
                   : Resultat::echec(r.message + "\rRien n'a été enregistré.");
  creation = {l, m};

  EnrLot lot = sejour;
  lot.NumEnr = static_cast<std::int16_t>(l);
  lot.NumRenvoi = static_cast<std::int16_t>(m);
  poserFicheLot(lot, true, nom, s);
  const std::string sejourEcrit = "son séjour " + numeroSejour(m) + " est écrit dans " + nomAffiche(chemins::MvtLots);
  if (Resultat r = fichierLots().ecrire(l, lot); !r)
    return interrompu(r, reste + sejourEcrit + ", pas le lot." + suite);
  const std::string deuxEcrits = sejourEcrit + " et le lot dans " + nomAffiche(chemins::Lots) + ", ";
  if (Resultat r = avancerCompteur(compteurs::MvtLots, m); !r)
    return interrompu(r, reste + deuxEcrits + "mais aucun des deux n'est encore compté." + suite);
  if (Resultat r = avancerCompteur(compteurs::Lots, l); !r)
    return interrompu(r, reste + deuxEcrits + "mais le lot n'est pas encore compté." + suite);
  creation = {};
  numeroLot = l;
  return Resultat::reussite();
}

Resultat reecrireLot(int numero, int numeroSejourCourant, const std::string& nom, const Sejour& s) {
  if (!identifiantEnregistrable(nom)) return nomRefuse();
  std::optional<EnrLot> lot = lireLot(numero);
  if (!lot)
    return Resultat::echec("Le lot " + numeroSejour(numero) + " n'existe pas dans le fichier " + nomAffiche(chemins::Lots) +
                           ".\rRien n'a été enregistré.");
  // The current stay is rewritten only when it is a stay of the file.
  std::optional<EnrLot> sejour = lireSejour(numeroSejourCourant);

  lot->NumEnr = static_cast<std::int16_t>(numero);
  lot->NumRenvoi = static_cast<std::int16_t>(numeroSejourCourant);
  poserFicheLot(*lot, true, nom, s);
  if (Resultat r = fichierLots().ecrire(numero, *lot); !r) return Resultat::echec(r.message + "\rRien n'a été enregistré.");
  if (!sejour) return Resultat::reussite();

  sejour->NumEnr = static_cast<std::int16_t>(numeroSejourCourant);
  sejour->NumRenvoi = static_cast<std::int16_t>(numero);
  sejour->NumLot = lot->NumLot;
  poserFicheLot(*sejour, false, nom, s);
  if (Resultat r = fichierSejours().ecrire(numeroSejourCourant, *sejour); !r)
    return interrompu(r, "Le lot " + numeroSejour(numero) + " reste modifié ; son séjour " +
                             numeroSejour(numeroSejourCourant) + " ne l'est pas.");
  return Resultat::reussite();
}

BilanDeplacement deplacerLot(const Deplacement& d) {
  BilanDeplacement bilan;
  // Everything the move needs is looked up before its first write.
  const std::optional<EnrLot> lu = lireLot(d.lot);
  if (!lu) {
    bilan.resultat = Resultat::echec("Le lot " + numeroSejour(d.lot) + " n'existe pas dans le fichier " +
                                     nomAffiche(chemins::Lots) + ".\rRien n'a été enregistré.");
    return bilan;
  }
  int n = 0;
  if (Resultat r = prochainNumero(compteurs::MvtLots, n); !r) {
    bilan.resultat = r;
    return bilan;
  }
  const int precedent = lu->NumRenvoi;
  const bool fermer = precedent != n && lireSejour(precedent).has_value();
  const std::vector<int> animaux = animauxDuLot(d.lot);
  bilan.animaux = static_cast<int>(animaux.size());

  const auto sejours = fichierSejours();
  EnrLot nouveau = EnrLot::disposition().vierge();
  nouveau.NumEnr = static_cast<std::int16_t>(n);
  nouveau.NumRenvoi = 0;
  nouveau.NumLot = static_cast<std::int16_t>(d.lot);
  nouveau.NomLot = lu->NomLot;
  poserSejour(nouveau, d.nouveau);
  if (Resultat r = sejours.ecrire(n, nouveau); !r) {
    bilan.resultat = Resultat::echec(r.message + "\rRien n'a été enregistré.");
    return bilan;
  }
  bilan.sejour = n;
  const std::string sejourReste = "Le nouveau séjour " + numeroSejour(n) + " reste écrit dans " +
                                  nomAffiche(chemins::MvtLots) + " ; ";
  if (Resultat r = ecrireCompteur(compteurs::MvtLots, n); !r) {
    bilan.resultat = interrompu(r, sejourReste + "le lot n'a pas été déplacé.");
    return bilan;
  }

  EnrLot lot = *lu;
  lot.NumRenvoi = static_cast<std::int16_t>(n);
  poserSejour(lot, d.nouveau);
  if (Resultat r = fichierLots().ecrire(d.lot, lot); !r) {
    bilan.resultat = interrompu(r, sejourReste + "le lot n'a pas été déplacé.");
    return bilan;
  }
  bilan.lot = lot;

  const std::string lotDeplace = "Le lot a été déplacé sur le séjour " + numeroSejour(n) + " ; ";
  if (fermer) {
    EnrLot ferme = sejours.lire(precedent);
    ferme.Au = d.finPrecedente;
    ferme.Observation = d.observationPrecedente;
    if (Resultat r = sejours.ecrire(precedent, ferme); !r) {
      bilan.resultat = interrompu(r, lotDeplace + "son séjour précédent " + numeroSejour(precedent) +
                                         " n'a pas été clos et ses animaux gardent l'ancien séjour.");
      return bilan;
    }
  }

  const FichierEnregistrements<EnrIdentite> identites{chemins::Identites};
  for (int a : animaux) {
    EnrIdentite animal = identites.lire(a);
    animal.Localisation1 = d.nouveau.localisation1;
    animal.Localisation2 = d.nouveau.localisation2;
    animal.LotDu = d.nouveau.du;
    animal.LotAu = d.nouveau.au;
    animal.ObservationLot = d.nouveau.observation;
    if (Resultat r = identites.ecrire(a, animal); !r) {
      bilan.resultat = interrompu(r, lotDeplace + std::to_string(bilan.animauxReecrits) + " animaux sur " +
                                         std::to_string(bilan.animaux) +
                                         " ont reçu le nouveau séjour ; les autres gardent l'ancien.");
      return bilan;
    }
    ++bilan.animauxReecrits;
  }
  return bilan;
}

BilanCorrection corrigerSejour(int numero, const Sejour& s) {
  BilanCorrection bilan;
  const std::optional<EnrLot> lu = lireSejour(numero);
  if (!lu) {
    bilan.resultat = Resultat::echec("Le séjour " + numeroSejour(numero) + " n'existe pas dans le fichier " +
                                     nomAffiche(chemins::MvtLots) + ".\rRien n'a été enregistré.");
    return bilan;
  }
  // The lot record is rewritten only when it names this stay as its current one.
  std::optional<EnrLot> lot = lireLot(lu->NumLot);
  if (lot && lot->NumRenvoi != numero) lot.reset();

  EnrLot sejour = *lu;
  poserSejour(sejour, s);
  if (Resultat r = fichierSejours().ecrire(numero, sejour); !r) {
    bilan.resultat = Resultat::echec(r.message + "\rRien n'a été enregistré.");
    return bilan;
  }
  bilan.sejour = sejour;
  if (lot) {
    poserSejour(*lot, s);
    if (Resultat r = fichierLots().ecrire(lu->NumLot, *lot); !r) {
      bilan.resultat = interrompu(r, "Le séjour " + numeroSejour(numero) + " reste corrigé ; le lot n'a pas été modifié.");
      return bilan;
    }
    bilan.lot = lot;
  }
  return bilan;
}

BilanChangementLot changerLotAnimal(const ChangementLot& c) {
  BilanChangementLot bilan;
  const FichierEnregistrements<EnrIdentite> identites{chemins::Identites};
  const int compte = std::clamp(lireCompteur(compteurs::Identites), 0, identites.nombreEnregistrements());
  const EnrIdentite avant = c.animal >= 1 && c.animal <= compte ? identites.lire(c.animal) : EnrIdentite{};
  if (c.animal < 1 || c.animal > compte || estSupprime(avant.NumNational)) {
    bilan.resultat = Resultat::echec("L'animal n° " + std::to_string(c.animal) + " n'existe pas dans le fichier " +
                                     nomAffiche(chemins::Identites) + ".\rRien n'a été enregistré.");
    return bilan;
  }
  int n = 0;
  if (Resultat r = prochainNumero(compteurs::AnimLots, n); !r) {
    bilan.resultat = r;
    return bilan;
  }

  EnrIdentite apres = avant;
  apres.Lot = c.lot;
  apres.Localisation1 = c.localisation1;
  apres.Localisation2 = c.localisation2;
  apres.LotDu = c.date;
  if (Resultat r = identites.ecrire(c.animal, apres); !r) {
    bilan.resultat = Resultat::echec(r.message + "\rRien n'a été enregistré.");
    return bilan;
  }

  EnrAnimLot placement = EnrAnimLot::disposition().vierge();
  placement.NumEnr = static_cast<std::int16_t>(n);
  placement.NumNational = c.numNational;
  placement.Lot = c.lot;
  placement.TypeMouvement = "E";
  placement.Date = c.date;
  placement.Localisation1 = c.localisation1;
  placement.Localisation2 = c.localisation2;
  if (Resultat r = ecrireAjout(compteurs::AnimLots, n, placement); !r) {
    // The animal goes back to its lot, so that nothing of the change stays.
    if (identites.ecrire(c.animal, avant))
      r.message += "\rL'animal reste dans son ancien lot.";
    else
      r.message += "\rLa fiche de l'animal n'a pu être remise dans son lot : elle porte déjà le lot " + rogner(c.lot) +
                   ", sans trace au journal des lots.";
    bilan.resultat = r;
    return bilan;
  }
  // The record as the file now holds it (texts cut to their fields).
  bilan.identite = identites.lire(c.animal);
  bilan.placement = n;
  return bilan;
}

}  // namespace korvel
