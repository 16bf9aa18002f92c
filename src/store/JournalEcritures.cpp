#include "JournalEcritures.h"

#include <algorithm>
#include <optional>

#include "Chemins.h"
#include "Fichiers.h"

namespace korvel {
namespace {

// The journal's layout: the mark, the number of notes, the notes, then the checksum of all that
// and the end mark. Numbers little-endian.
constexpr std::string_view kMarque = "KORVEL JOURNAL 1\n";
constexpr std::string_view kFin = "FIN\n";

std::uint64_t somme(std::string_view octets) {
  // FNV-1a, 64 bits.
  std::uint64_t h = 14695981039346656037ULL;
  for (const char c : octets) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

void mettre(std::string& s, std::uint64_t v, int octets) {
  for (int i = 0; i < octets; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Reads the journal's fields in order; any read past the end marks the journal as not whole.
struct Lecteur {
  std::string_view s;
  std::size_t pos = 0;
  bool ok = true;
  std::uint64_t nombre(int octets) {
    if (s.size() - pos < static_cast<std::size_t>(octets)) {
      ok = false;
      return 0;
    }
    std::uint64_t v = 0;
    for (int i = 0; i < octets; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[pos + i])) << (8 * i);
    pos += static_cast<std::size_t>(octets);
    return v;
  }
  std::string_view texte() {
    const std::uint64_t n = nombre(8);
    if (!ok || s.size() - pos < n) {
      ok = false;
      return {};
    }
    const std::string_view t = s.substr(pos, static_cast<std::size_t>(n));
    pos += static_cast<std::size_t>(n);
    return t;
  }
};

}  // namespace

void JournalEcritures::noter(const Emplacement& e) {
  const bool entier = e.longueur == 0;
  for (const Note& n : notes_)
    if (n.fichier == e.fichier && n.entier == entier &&
        (entier || (n.position == e.position && n.ancien.size() >= e.longueur)))
      return;
  Note n;
  n.fichier = e.fichier;
  n.entier = entier;
  if (entier) {
    const auto contenu = lireFichier(e.fichier);
    n.existait = contenu.has_value();
    if (contenu) n.ancien = *contenu;
  } else {
    Fichier& f = fichier(e.fichier);
    n.existait = f.existe;
    n.position = e.position;
    n.tailleAvant = f.taille;
    n.ancien = f.lecture->lire(e.position, e.longueur);
  }
  notes_.push_back(std::move(n));
}

void JournalEcritures::noterFin(std::string_view fichier, std::uint64_t depuis) {
  Fichier& f = this->fichier(fichier);
  Note n;
  n.fichier = std::string(fichier);
  n.existait = f.existe;
  n.tailleAvant = f.taille;
  n.position = std::min(depuis, n.tailleAvant);
  for (const Note& d : notes_)
    if (!d.entier && d.fichier == n.fichier && d.position == n.position && d.tailleAvant == n.tailleAvant &&
        d.ancien.size() == n.tailleAvant - n.position)
      return;
  n.ancien = f.lecture->lire(n.position, static_cast<std::size_t>(n.tailleAvant - n.position));
  notes_.push_back(std::move(n));
}

JournalEcritures::Fichier& JournalEcritures::fichier(std::string_view nom) {
  for (Fichier& f : fichiers_)
    if (f.nom == nom) return f;
  Fichier f;
  f.nom = std::string(nom);
  f.existe = existe(nom);
  f.taille = tailleFichier(nom);
  f.lecture = std::make_unique<LectureBlocs>(nom);
  fichiers_.push_back(std::move(f));
  return fichiers_.back();
}

std::string JournalEcritures::octets() const {
  std::string s(kMarque);
  mettre(s, notes_.size(), 4);
  for (const Note& n : notes_) {
    s.push_back(n.entier ? 1 : 0);
    s.push_back(n.existait ? 1 : 0);
    mettre(s, n.position, 8);
    mettre(s, n.tailleAvant, 8);
    mettre(s, n.fichier.size(), 8);
    s += n.fichier;
    mettre(s, n.ancien.size(), 8);
    s += n.ancien;
  }
  mettre(s, somme(s), 8);
  s += kFin;
  return s;
}

Resultat JournalEcritures::ouvrir() const {
  if (Resultat r = ecrireFichierDurable(chemins::Journal, octets()); !r) {
    r.message += "\rLe journal de l'enregistrement n'a pu être écrit : rien n'a été enregistré.";
    return r;
  }
  return Resultat::reussite();
}

void JournalEcritures::fermer() const {
  // Every file written is flushed once (a file written whole was renamed over the old one without
  // a flush of its own, see DurabiliteEnFin), then the folders of the files made or renamed.
  std::vector<std::string> fichiers, nommes;
  for (const Note& n : notes_) {
    if (std::find(fichiers.begin(), fichiers.end(), n.fichier) == fichiers.end()) fichiers.push_back(n.fichier);
    if (n.entier || !n.existait) nommes.push_back(n.fichier);
  }
  rendreDurables(fichiers, nommes);
  supprimerFichier(chemins::Journal);
}

Resultat reprendreJournal() {
  const std::optional<std::string> contenu = lireFichier(chemins::Journal);
  if (!contenu) return Resultat::reussite();
  const std::string_view s = *contenu;

  struct Lue {
    bool entier, existait;
    std::uint64_t position, tailleAvant;
    std::string_view fichier, ancien;
  };
  std::vector<Lue> notes;
  bool entier = s.size() >= kMarque.size() + 4 + 8 + kFin.size() && s.substr(0, kMarque.size()) == kMarque &&
                s.substr(s.size() - kFin.size()) == kFin;
  if (entier) {
    const std::size_t corps = s.size() - kFin.size() - 8;
    Lecteur somme8{s.substr(corps, 8)};
    entier = somme8.nombre(8) == somme(s.substr(0, corps));
    Lecteur l{s.substr(0, corps), kMarque.size()};
    const std::uint64_t nombre = entier ? l.nombre(4) : 0;
    for (std::uint64_t i = 0; entier && l.ok && i < nombre; ++i) {
      Lue n{};
      n.entier = l.nombre(1) != 0;
      n.existait = l.nombre(1) != 0;
      n.position = l.nombre(8);
      n.tailleAvant = l.nombre(8);
      n.fichier = l.texte();
      n.ancien = l.texte();
      notes.push_back(n);
    }
    entier = entier && l.ok && l.pos == corps;
  }
  // A journal cut while it was being written: the save had not begun.
  if (!entier) return supprimerFichier(chemins::Journal);

  std::string nonRepris;
  for (std::size_t i = notes.size(); i-- > 0;) {
    const Lue& n = notes[i];
    Resultat r;
    if (!n.existait)
      r = supprimerFichier(n.fichier);
    else if (n.entier)
      r = ecrireFichierEntier(n.fichier, n.ancien);
    else
      r = retablirBloc(n.fichier, n.position, n.ancien, n.tailleAvant);
    if (!r && nonRepris.find(std::string(n.fichier)) == std::string::npos)
      nonRepris += "\r" + nomAffiche(n.fichier) + " : " + r.message;
  }
  if (!nonRepris.empty())
    return Resultat::echec(
        "Un enregistrement interrompu (coupure de courant, programme arrêté) n'a pu être défait : "
        "ces fichiers n'ont pu être remis comme ils étaient avant lui." +
        nonRepris + "\rIl sera défait au prochain démarrage ; aucun fichier n'a été ouvert.");
  std::vector<std::string> fichiers;
  for (const Lue& n : notes) fichiers.emplace_back(n.fichier);
  rendreDurables(fichiers, fichiers);
  return supprimerFichier(chemins::Journal);
}

}  // namespace korvel
