#include "Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace korvel::ui {
namespace {

QMessageBox::Icon icone(Icone i) {
  switch (i) {
    case Icone::Critique: return QMessageBox::Critical;
    case Icone::Exclamation: return QMessageBox::Warning;
    case Icone::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

class BoitesDeMessages : public ServiceMessages {
 public:
  void afficher(QWidget* parent, const MessageAffiche& m) override {
    MessageAffiche ok = m;
    ok.question = false;
    boiteMessage(parent, ok)->exec();
  }
  bool demanderOuiNon(QWidget* parent, const MessageAffiche& m) override {
    MessageAffiche q = m;
    q.question = true;
    return boiteMessage(parent, q)->exec() == QMessageBox::Yes;
  }
  void bip() override { QApplication::beep(); }
};

std::unique_ptr<ServiceMessages>& serviceMessagesCourant() {
  static std::unique_ptr<ServiceMessages> s = std::make_unique<BoitesDeMessages>();
  return s;
}

}  // namespace

std::unique_ptr<QMessageBox> boiteMessage(QWidget* parent, const MessageAffiche& m) {
  auto b = std::make_unique<QMessageBox>(icone(m.icone), m.titre, m.texte,
                                         m.question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
  if (m.question) b->setDefaultButton(QMessageBox::No);
  b->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                    Qt::WindowCloseButtonHint);
  return b;
}

ServiceMessages& messages() { return *serviceMessagesCourant(); }
void installerServiceMessages(std::unique_ptr<ServiceMessages> service) {
  serviceMessagesCourant() = service ? std::move(service) : std::make_unique<BoitesDeMessages>();
}

void erreur(QWidget* parent, const QString& texte, const QString& titre) {
  messages().afficher(parent, {texte, titre, Icone::Critique, false});
}

bool confirmer(QWidget* parent, const QString& texte, const QString& titre, Icone i) {
  return messages().demanderOuiNon(parent, {texte, titre, i, true});
}

void bip() { messages().bip(); }

}  // namespace korvel::ui
