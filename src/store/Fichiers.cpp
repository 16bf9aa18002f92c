#include "Fichiers.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <unordered_map>

namespace fs = std::filesystem;

namespace korvel {
namespace {

std::string raison(int err) { return causeErreur(err); }

// The fault-injection hook: writes counted, and the one to fail (0: none); with `disquePlein_`,
// every write from that one on fails too.
int ecrituresComptees_ = 0;
int ecritureEnEchec_ = 0;
bool disquePlein_ = false;
int ecritureCoupee_ = 0;

// Every write counted, for ecrituresDuProgramme.
std::uint64_t ecrituresDuProgramme_ = 0;
// A save runs under its journal: whole files are flushed at its end (DurabiliteEnFin).
bool durabiliteEnFin_ = false;

// The writes of each file, by its path as chemin resolves it, for ecrituresDuFichier.
std::unordered_map<std::string, std::uint64_t>& ecrituresParFichier() {
  static std::unordered_map<std::string, std::uint64_t> e;
  return e;
}

void compterEcritureDe(const fs::path& p) { ++ecrituresParFichier()[p.lexically_normal().string()]; }

// The flushes to the disk of each file, by its path as chemin resolves it, for vidagesDuFichier.
std::unordered_map<std::string, std::uint64_t>& vidagesParFichier() {
  static std::unordered_map<std::string, std::uint64_t> v;
  return v;
}
void compterVidageDe(const fs::path& p) { ++vidagesParFichier()[p.lexically_normal().string()]; }

// `fichier` as lexically_normal writes it.
std::uint64_t ecrituresDe(const std::string& fichier) {
  const auto& e = ecrituresParFichier();
  const auto i = e.find(fichier);
  return i == e.end() ? 0 : i->second;
}

EmpreinteFichier empreinteDe(const char* fichier) {
  struct stat st {};
  if (::stat(fichier, &st) != 0) return {};
  return {static_cast<std::uint64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
          static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec,
          static_cast<std::uint64_t>(st.st_ino)};
}

// The recorder made last on this thread (null: none), each holding the one made before it.
thread_local NoterLectures* noterActif = nullptr;

// Opens a file for reading, recorded.
int ouvrirEnLecture(std::string_view cheminDonnees) {
  const fs::path p = chemin(cheminDonnees);
  NoterLectures::noter(p);
  return ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
}

// Counts one write; true when it is the one the hook makes fail. The write the hook cuts ends the
// process before anything is written.
bool echecSimule() {
  ++ecrituresDuProgramme_;
  if (++ecrituresComptees_ == ecritureCoupee_) std::_Exit(essai::kCodeCoupure);
  if (ecritureEnEchec_ <= 0) return false;
  return disquePlein_ ? ecrituresComptees_ >= ecritureEnEchec_ : ecrituresComptees_ == ecritureEnEchec_;
}

// Flushes the folder `dossier` (the names made or removed in it), where the system allows it.
void synchroniserDossier(const fs::path& dossier) {
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  [[maybe_unused]] const int r = ::fsync(fd);
  ::close(fd);
}

std::string messageEcriture(std::string_view cheminDonnees, const std::string& cause) {
  return "Écriture impossible dans le fichier " + nomAffiche(cheminDonnees) + " : " + cause +
         ".\rRien n'a été enregistré dans ce fichier.";
}

// Writes all of `octets` to `fd` from byte `position` on; false on any failure.
bool toutEcrire(int fd, std::string_view octets, int& err, std::uint64_t position = 0) {
  std::size_t fait = 0;
  while (fait < octets.size()) {
    const ssize_t n = ::pwrite(fd, octets.data() + fait, octets.size() - fait, static_cast<off_t>(position + fait));
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    fait += static_cast<std::size_t>(n);
  }
  return true;
}

// Reads `longueur` bytes at `position` into `dest`, retried after an interruption; fewer at the end
// of the file or on an error: how many were read.
std::size_t lireA(int fd, char* dest, std::size_t longueur, std::uint64_t position) {
  std::size_t lu = 0;
  while (lu < longueur) {
    const ssize_t n = ::pread(fd, dest + lu, longueur - lu, static_cast<off_t>(position + lu));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    lu += static_cast<std::size_t>(n);
  }
  return lu;
}

}  // namespace

bool disquePlein(int err) {
#ifdef EDQUOT
  if (err == EDQUOT) return true;
#endif
  return err == ENOSPC;
}

std::string causeErreur(int err) {
  if (disquePlein(err)) return "le disque est plein";
  switch (err) {
    case EROFS:
      return "le disque est en lecture seule";
    case EACCES:
    case EPERM:
      return "l'accès est refusé : ce programme n'a pas le droit d'écrire à cet endroit";
    case EISDIR:
      return "un dossier porte ce nom : ce n'est pas un fichier";
    case ENOENT:
      return "le dossier qui doit le contenir n'existe pas";
    case ENOTDIR:
      return "un fichier porte le nom d'un des dossiers qui doivent le contenir";
    default:
      return std::strerror(err);
  }
}

std::string causeErreur(const std::error_code& ec) {
  if (ec.category() == std::generic_category() || ec.category() == std::system_category()) return causeErreur(ec.value());
  return ec.message();
}

fs::path chemin(std::string_view cheminDonnees) {
  std::string relatif(cheminDonnees);
  for (char& c : relatif)
    if (c == '\\') c = '/';
  while (!relatif.empty() && relatif.front() == '/') relatif.erase(relatif.begin());
  std::error_code ec;
  fs::path base = fs::current_path(ec);
  return base / fs::path(relatif);
}

std::string nomAffiche(std::string_view cheminDonnees) { return std::string(cheminDonnees); }

std::optional<std::string> lireFichier(std::string_view cheminDonnees) {
  std::error_code ec;
  const fs::path p = chemin(cheminDonnees);
  NoterLectures::noter(p);
  if (!fs::is_regular_file(p, ec)) return std::nullopt;  // a folder there is no file
  std::ifstream f(p, std::ios::binary);
  if (!f) return std::nullopt;
  std::string s;
  f.seekg(0, std::ios::end);
  const auto taille = f.tellg();
  if (taille < 0) return std::nullopt;
  s.resize(static_cast<std::size_t>(taille));
  f.seekg(0);
  f.read(s.data(), taille);
  s.resize(static_cast<std::size_t>(f.gcount()));
  return s;
}

std::optional<std::string> lireTexte(std::string_view cheminDonnees) {
  constexpr std::string_view kMarqueUtf8 = "\xEF\xBB\xBF";
  auto texte = lireFichier(cheminDonnees);
  if (texte && texte->starts_with(kMarqueUtf8)) texte->erase(0, kMarqueUtf8.size());
  return texte;
}

std::string lireBloc(std::string_view cheminDonnees, std::uint64_t position, std::size_t longueur) {
  const int fd = ouvrirEnLecture(cheminDonnees);
  if (fd < 0) return {};
  std::string s(longueur, '\0');
  const std::size_t lu = lireA(fd, s.data(), longueur, position);
  ::close(fd);
  s.resize(lu);
  return s;
}

LectureBlocs::LectureBlocs(std::string_view cheminDonnees) : fd_(ouvrirEnLecture(cheminDonnees)) {}

LectureBlocs::~LectureBlocs() {
  if (fd_ >= 0) ::close(fd_);
}

std::string_view LectureBlocs::lire(std::uint64_t position, std::size_t longueur) {
  if (fd_ < 0) return {};
  if (taille_ < longueur) {
    tampon_ = std::make_unique_for_overwrite<char[]>(longueur);
    taille_ = longueur;
  }
  const std::size_t lu = lireA(fd_, tampon_.get(), longueur, position);
  return {tampon_.get(), lu};
}

namespace {

// A file's bytes seen in place: its pages mapped for reading, let go at the end of the scope.
class Projection {
 public:
  Projection(int fd, std::uint64_t position, std::size_t longueur)
      : adresse_(::mmap(nullptr, longueur, PROT_READ, MAP_SHARED, fd, static_cast<off_t>(position))),
        longueur_(longueur) {}
  ~Projection() {
    if (adresse_ != MAP_FAILED) ::munmap(adresse_, longueur_);
  }
  Projection(const Projection&) = delete;
  Projection& operator=(const Projection&) = delete;
  const char* octets() const { return adresse_ == MAP_FAILED ? nullptr : static_cast<const char*>(adresse_); }

 private:
  void* adresse_;
  std::size_t longueur_;
};

// The pieces of the first `fin` bytes of a file handed from its pages in place, a window of about a
// mebibyte mapped at a time: a register's file is scanned once from end to end, and copying it into
// a buffer first (as read does) cost as much as the scan of its records. The windows hold whole
// pieces, so each piece is where the read would have put it. Where it stopped: `fin`, or the start
// of a window the system would not map.
std::uint64_t piecesEnPlace(int fd, std::uint64_t fin, std::size_t taillePiece,
                            void (*recevoir)(void*, const char*, std::size_t), void* contexte) {
  constexpr std::size_t kFenetre = std::size_t{1} << 20;
  if (taillePiece == 0) return fin;
  const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  const std::uint64_t fenetre = taillePiece * std::max<std::size_t>(1, kFenetre / taillePiece);
  for (std::uint64_t debut = 0; debut < fin; debut += fenetre) {
    const std::uint64_t bout = std::min(fin, debut + fenetre);
    const std::uint64_t base = debut - debut % page;
    const Projection vue(fd, base, static_cast<std::size_t>(bout - base));
    if (!vue.octets()) return debut;
    for (std::uint64_t p = debut; p < bout; p += taillePiece)
      recevoir(contexte, vue.octets() + (p - base), static_cast<std::size_t>(std::min<std::uint64_t>(taillePiece, bout - p)));
  }
  return fin;
}

}  // namespace

bool lireParPieces(std::string_view cheminDonnees, std::size_t taillePiece, std::uint64_t limite,
                   void (*recevoir)(void*, const char*, std::size_t), void* contexte) {
  const int fd = ouvrirEnLecture(cheminDonnees);
  if (fd < 0) return false;
  // A file on the disk is read in place, up to its size now; what could not be mapped (and
  // anything that is not a plain file) is read into a buffer.
  std::uint64_t total = 0;
  if (struct stat st {}; ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    const std::uint64_t fin = std::min<std::uint64_t>(limite, static_cast<std::uint64_t>(st.st_size));
    total = piecesEnPlace(fd, fin, taillePiece, recevoir, contexte);
    if (total == fin || ::lseek(fd, static_cast<off_t>(total), SEEK_SET) < 0) {
      ::close(fd);
      return true;
    }
  }
  std::string tampon(taillePiece, '\0');
  while (total < limite) {
    const std::size_t voulu = static_cast<std::size_t>(std::min<std::uint64_t>(taillePiece, limite - total));
    std::size_t lu = 0;
    while (lu < voulu) {
      const ssize_t n = ::read(fd, tampon.data() + lu, voulu - lu);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      lu += static_cast<std::size_t>(n);
    }
    if (lu == 0) break;
    recevoir(contexte, tampon.data(), lu);
    total += lu;
    if (lu < voulu) break;
  }
  ::close(fd);
  return true;
}

bool lireParPiecesDepuisLaFin(std::string_view cheminDonnees, std::size_t taillePiece, std::uint64_t limite,
                              bool (*recevoir)(void*, std::uint64_t, const char*, std::size_t), void* contexte) {
  const int fd = ouvrirEnLecture(cheminDonnees);
  if (fd < 0) return false;
  std::string tampon(static_cast<std::size_t>(std::min<std::uint64_t>(taillePiece, limite)), '\0');
  for (std::uint64_t fin = limite; fin > 0;) {
    const std::uint64_t debut = fin > taillePiece ? fin - taillePiece : 0;
    const auto voulu = static_cast<std::size_t>(fin - debut);
    const std::size_t lu = lireA(fd, tampon.data(), voulu, debut);
    if (!recevoir(contexte, debut, tampon.data(), lu)) break;
    fin = debut;
  }
  ::close(fd);
  return true;
}

std::uint64_t tailleFichier(std::string_view cheminDonnees) {
  std::error_code ec;
  const fs::path p = chemin(cheminDonnees);
  NoterLectures::noter(p);
  const auto t = fs::file_size(p, ec);
  return ec ? 0 : t;
}

bool existe(std::string_view cheminDonnees) {
  std::error_code ec;
  const fs::path p = chemin(cheminDonnees);
  NoterLectures::noter(p);
  return fs::is_regular_file(p, ec);
}

int erreurEcriture(std::string_view cheminDonnees) {
  const bool echec = echecSimule();
  std::string provisoire = chemin(cheminDonnees).string() + ".XXXXXX.tmp~";
  const int fd = ::mkstemps(provisoire.data(), 5);
  if (fd < 0) return errno;
  // A full disk of the test hook takes the byte before it is written.
  const std::string_view octet = echec ? std::string_view() : std::string_view("\n");
  int err = 0;
  bool ok = toutEcrire(fd, octet, err);
  if (ok && echec) { ok = false; err = ENOSPC; }
  if (ok && ::fsync(fd) != 0) { ok = false; err = errno; }
  if (::close(fd) != 0 && ok) { ok = false; err = errno; }
  ::unlink(provisoire.c_str());
  return ok ? 0 : err;
}

Resultat ecrireFichierEntier(std::string_view cheminDonnees, std::string_view octets) {
  const bool echec = echecSimule();
  const fs::path cible = chemin(cheminDonnees);
  compterEcritureDe(cible);
  // A name of its own beside the file: two writes of the same file never share their draft.
  std::string provisoire = cible.string() + ".XXXXXX.tmp~";
  const int fd = ::mkstemps(provisoire.data(), 5);
  if (fd < 0) return Resultat::echec(messageEcriture(cheminDonnees, raison(errno)));
  // The draft gets the file's permissions (those of a new file when there is none yet).
  struct stat st {};
  [[maybe_unused]] const int m = ::fchmod(fd, ::stat(cible.c_str(), &st) == 0 ? st.st_mode & 07777 : 0644);
  int err = 0;
  bool ok = toutEcrire(fd, echec ? octets.substr(0, octets.size() / 2) : octets, err);
  if (ok && echec) { ok = false; err = ENOSPC; }
  if (ok && !durabiliteEnFin_) {
    compterVidageDe(cible);
    if (::fsync(fd) != 0) { ok = false; err = errno; }
  }
  if (::close(fd) != 0 && ok) { ok = false; err = errno; }
  if (ok && ::rename(provisoire.c_str(), cible.c_str()) != 0) { ok = false; err = errno; }
  if (!ok) {
    ::unlink(provisoire.c_str());
    return Resultat::echec(messageEcriture(cheminDonnees, raison(err)));
  }
  return Resultat::reussite();
}

Resultat ecrireBloc(std::string_view cheminDonnees, std::uint64_t position, std::string_view octets) {
  std::size_t faits = 0;
  return ecrireBlocs(cheminDonnees, {{position, octets}}, faits);
}

Resultat ecrireBlocs(std::string_view cheminDonnees, const std::vector<std::pair<std::uint64_t, std::string_view>>& blocs,
                     std::size_t& faits) {
  faits = 0;
  if (blocs.empty()) return Resultat::reussite();
  const fs::path cible = chemin(cheminDonnees);
  // Counted before the file is opened, as one write per block.
  bool echec = echecSimule();
  compterEcritureDe(cible);
  const int fd = ::open(cible.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Resultat::echec(messageEcriture(cheminDonnees, raison(errno)));
  int err = 0;
  bool ok = true;
  struct stat st {};
  off_t taille = ::fstat(fd, &st) == 0 ? st.st_size : -1;
  for (std::size_t i = 0; ok && i < blocs.size(); ++i) {
    if (i > 0) echec = echecSimule();
    const std::uint64_t position = blocs[i].first;
    std::string_view octets = blocs[i].second;
    const off_t tailleAvant = taille;
    const bool ajout = tailleAvant >= 0 && static_cast<std::uint64_t>(tailleAvant) <= position;
    // A full disk stops an append part-way; a slot already on disk is not rewritten at all.
    if (echec) octets = ajout ? octets.substr(0, octets.size() / 2) : std::string_view();
    ok = toutEcrire(fd, octets, err, position);
    if (ok && echec) { ok = false; err = ENOSPC; }
    if (!ok && ajout) {
      // The record was being appended: take the file back to where it ended.
      [[maybe_unused]] int r = ::ftruncate(fd, tailleAvant);
    }
    if (ok) {
      faits = i + 1;
      if (taille >= 0) taille = std::max(taille, static_cast<off_t>(position + octets.size()));
    }
  }
  if (::close(fd) != 0 && ok) { ok = false; err = errno; }
  if (!ok) return Resultat::echec(messageEcriture(cheminDonnees, raison(err)));
  return Resultat::reussite();
}

bool lireBlocs(std::string_view cheminDonnees, const std::vector<std::uint64_t>& positions, std::size_t longueur,
               void (*recevoir)(void*, std::size_t, const char*, std::size_t), void* contexte) {
  const int fd = ouvrirEnLecture(cheminDonnees);
  if (fd < 0) return false;
  std::string tampon(longueur, '\0');
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const std::size_t lu = lireA(fd, tampon.data(), longueur, positions[i]);
    recevoir(contexte, i, tampon.data(), lu);
  }
  ::close(fd);
  return true;
}

Resultat retablirBloc(std::string_view cheminDonnees, std::uint64_t position, std::string_view ancien,
                      std::uint64_t tailleAvant) {
  ++ecrituresDuProgramme_;
  compterEcritureDe(chemin(cheminDonnees));
  // Bytes still there are not written again: a write that failed without changing its slot is put
  // back with no write (which a full disk would refuse).
  if (!ancien.empty() && lireBloc(cheminDonnees, position, ancien.size()) != ancien)
    if (Resultat r = ecrireBloc(cheminDonnees, position, ancien); !r) return r;
  if (tailleFichier(cheminDonnees) > tailleAvant) {
    if (::truncate(chemin(cheminDonnees).c_str(), static_cast<off_t>(tailleAvant)) != 0)
      return Resultat::echec(messageEcriture(cheminDonnees, raison(errno)));
  }
  return Resultat::reussite();
}

Resultat creerSiAbsent(std::string_view cheminDonnees) {
  std::error_code ec;
  if (fs::exists(chemin(cheminDonnees), ec)) return Resultat::reussite();
  return ecrireFichierEntier(cheminDonnees, {});
}

bool creerDossier(std::string_view cheminDonnees) {
  std::error_code ec;
  const fs::path p = chemin(cheminDonnees);
  fs::create_directories(p, ec);
  return fs::is_directory(p, ec);
}

Resultat supprimerFichier(std::string_view cheminDonnees) {
  ++ecrituresDuProgramme_;
  std::error_code ec;
  const fs::path p = chemin(cheminDonnees);
  compterEcritureDe(p);
  if (!fs::exists(p, ec)) return Resultat::reussite();
  if (!fs::remove(p, ec) || ec)
    return Resultat::echec("Suppression impossible du fichier " + nomAffiche(cheminDonnees) + " : " + causeErreur(ec) +
                           ".");
  return Resultat::reussite();
}

Resultat ecrireFichierDurable(std::string_view cheminDonnees, std::string_view octets) {
  const fs::path cible = chemin(cheminDonnees);
  const int fd = ::open(cible.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Resultat::echec(messageEcriture(cheminDonnees, raison(errno)));
  int err = 0;
  bool ok = toutEcrire(fd, octets, err);
  if (ok && ::fdatasync(fd) != 0) { ok = false; err = errno; }
  if (::close(fd) != 0 && ok) { ok = false; err = errno; }
  if (!ok) {
    ::unlink(cible.c_str());
    return Resultat::echec(messageEcriture(cheminDonnees, raison(err)));
  }
  synchroniserDossier(cible.parent_path());
  return Resultat::reussite();
}

void rendreDurables(const std::vector<std::string>& fichiers, const std::vector<std::string>& nommes) {
  for (const std::string& c : fichiers) {
    const fs::path p = chemin(c);
    if (const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
      compterVidageDe(p);
      [[maybe_unused]] const int r = ::fdatasync(fd);
      ::close(fd);
    }
  }
  std::vector<fs::path> dossiers;
  for (const std::string& c : nommes) {
    fs::path d = chemin(c).parent_path();
    if (std::find(dossiers.begin(), dossiers.end(), d) == dossiers.end()) dossiers.push_back(std::move(d));
  }
  for (const fs::path& d : dossiers) synchroniserDossier(d);
}

DurabiliteEnFin::DurabiliteEnFin() : avant_(durabiliteEnFin_) { durabiliteEnFin_ = true; }
DurabiliteEnFin::~DurabiliteEnFin() { durabiliteEnFin_ = avant_; }

std::uint64_t ecrituresDuProgramme() { return ecrituresDuProgramme_; }

std::uint64_t ecrituresDuFichier(std::string_view cheminDonnees) {
  return ecrituresDe(chemin(cheminDonnees).lexically_normal().string());
}

std::uint64_t vidagesDuFichier(std::string_view cheminDonnees) {
  const auto& v = vidagesParFichier();
  const auto i = v.find(chemin(cheminDonnees).lexically_normal().string());
  return i == v.end() ? 0 : i->second;
}

void LecturesGardees::noter(const std::string& fichier) {
  for (const Lecture& l : lectures_)
    if (l.fichier == fichier) return;
  if (lectures_.empty()) {
    std::error_code ec;
    dossier_ = fs::current_path(ec);
  }
  // The writes counted before the fingerprint is taken, both before the bytes are read: a write
  // made meanwhile shows at the check.
  const std::uint64_t ecritures = ecrituresDe(fichier);
  lectures_.push_back({fichier, empreinteDe(fichier.c_str()), ecritures});
}

bool LecturesGardees::inchangees() const {
  if (lectures_.empty()) return false;
  std::error_code ec;
  if (fs::current_path(ec) != dossier_ || ec) return false;
  for (const Lecture& l : lectures_)
    if (ecrituresDe(l.fichier) != l.ecritures || !(empreinteDe(l.fichier.c_str()) == l.empreinte)) return false;
  rapporter();
  return true;
}

void LecturesGardees::rapporter() const {
  for (NoterLectures* n = noterActif; n; n = n->precedent_) {
    if (&n->lectures_ == this) continue;
    for (const Lecture& l : lectures_) {
      const auto deja = std::find_if(n->lectures_.lectures_.begin(), n->lectures_.lectures_.end(),
                                     [&](const Lecture& x) { return x.fichier == l.fichier; });
      if (deja != n->lectures_.lectures_.end()) continue;
      if (n->lectures_.lectures_.empty()) n->lectures_.dossier_ = dossier_;
      n->lectures_.lectures_.push_back(l);  // as it was when first read
    }
  }
}

NoterLectures::NoterLectures(LecturesGardees& lectures) : lectures_(lectures), precedent_(noterActif) {
  noterActif = this;
}

NoterLectures::~NoterLectures() {
  // Made last and ended first, as scopes end; any other one taken out of the chain where it is.
  NoterLectures** n = &noterActif;
  while (*n && *n != this) n = &(*n)->precedent_;
  if (*n) *n = precedent_;
}

void NoterLectures::noter(const fs::path& fichier) {
  if (!noterActif) return;
  const std::string f = fichier.lexically_normal().string();
  for (NoterLectures* n = noterActif; n; n = n->precedent_) n->lectures_.noter(f);
}

namespace essai {
void echouerALEcriture(int n) {
  ecrituresComptees_ = 0;
  ecritureEnEchec_ = n;
  disquePlein_ = false;
  ecritureCoupee_ = 0;
}
void remplirDisqueALEcriture(int n) {
  echouerALEcriture(n);
  disquePlein_ = true;
}
void couperALEcriture(int n) {
  ecrituresComptees_ = 0;
  ecritureEnEchec_ = 0;
  disquePlein_ = false;
  ecritureCoupee_ = n;
}
int ecrituresComptees() { return ecrituresComptees_; }
}  // namespace essai

}  // namespace korvel
