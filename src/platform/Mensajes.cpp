#include "Mensajes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

#include "SalidaCampo.h"

namespace Plataforma {

namespace {
namespace MensajesInterno {
QString g_titulo = QStringLiteral("Zolm - Tráfico");
bool g_ganchoActivo = false;
QQueue<int> g_respuestas;
QList<MensajeMostrado> g_mostrados;

QList<int> BotonesDe(int botones)
{
    switch (botones) {
    case vb::vbOKCancel: return {vb::vbOK, vb::vbCancel};
    case vb::vbAbortRetryIgnore: return {vb::vbAbort, vb::vbRetry, vb::vbIgnore};
    case vb::vbYesNoCancel: return {vb::vbYes, vb::vbNo, vb::vbCancel};
    case vb::vbYesNo: return {vb::vbYes, vb::vbNo};
    case vb::vbRetryCancel: return {vb::vbRetry, vb::vbCancel};
    default: return {vb::vbOK};
    }
}

int BotonPorDefecto(int estilo)
{
    const QList<int> botones = BotonesDe(estilo & 7);
    int indice = (estilo & vb::vbDefaultButton3) ? 2 : (estilo & vb::vbDefaultButton2) ? 1 : 0;
    return botones.value(indice, botones.first());
}

QString TextoBoton(int respuesta)
{
    switch (respuesta) {
    case vb::vbOK: return QStringLiteral("Aceptar");
    case vb::vbCancel: return QStringLiteral("Cancelar");
    case vb::vbAbort: return QStringLiteral("Anular");
    case vb::vbRetry: return QStringLiteral("Reintentar");
    case vb::vbIgnore: return QStringLiteral("Omitir");
    case vb::vbYes: return QStringLiteral("Sí");
    case vb::vbNo: return QStringLiteral("No");
    }
    return QString();
}
} // namespace MensajesInterno
} // namespace

QString TituloAplicacion() { return MensajesInterno::g_titulo; }
void SetTituloAplicacion(const QString& titulo) { MensajesInterno::g_titulo = titulo; }

int MostrarMensaje(const QString& texto, int estilo)
{
    return MsgBox(texto, estilo == 0 ? vb::vbCritical + vb::vbOKOnly : estilo, QStringLiteral("Atención"));
}

int MsgBox(const QString& texto, int estilo, const QString& titulo, QWidget* padre)
{
    using namespace MensajesInterno;
    MensajeMostrado m;
    m.texto = texto;
    m.titulo = titulo.isEmpty() ? g_titulo : titulo;
    m.botones = estilo & 7;
    m.icono = estilo & 0x70;

    if (g_ganchoActivo) {
        m.respuesta = g_respuestas.isEmpty() ? BotonPorDefecto(estilo) : g_respuestas.dequeue();
        g_mostrados.append(m);
        return m.respuesta;
    }

    QMessageBox caja(padre ? padre : QApplication::activeWindow());
    caja.setWindowTitle(m.titulo);
    caja.setText(texto);
    switch (m.icono) {
    case vb::vbCritical: caja.setIcon(QMessageBox::Critical); break;
    case vb::vbQuestion: caja.setIcon(QMessageBox::Question); break;
    case vb::vbExclamation: caja.setIcon(QMessageBox::Warning); break;
    case vb::vbInformation: caja.setIcon(QMessageBox::Information); break;
    default: caja.setIcon(QMessageBox::NoIcon); break;
    }
    const QList<int> respuestas = BotonesDe(m.botones);
    QList<QPushButton*> botones;
    for (int r : respuestas) {
        auto rol = (r == vb::vbCancel || r == vb::vbNo) ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        botones.append(caja.addButton(TextoBoton(r), rol));
    }
    const int porDefecto = respuestas.indexOf(BotonPorDefecto(estilo));
    caja.setDefaultButton(botones.value(porDefecto));
    if (respuestas.contains(vb::vbCancel))
        caja.setEscapeButton(botones.value(respuestas.indexOf(vb::vbCancel)));
    else if (respuestas.size() == 1)
        caja.setEscapeButton(botones.first());
    // A leave handler's message: the click that left, its release taken by the box, acts no further.
    const bool porClic = SalidaCampo::ClicMoviendoElFoco();
    caja.exec();
    if (porClic)
        SalidaCampo::TragarClicEnCurso();
    const int pulsado = botones.indexOf(static_cast<QPushButton*>(caja.clickedButton()));
    m.respuesta = pulsado >= 0 ? respuestas.at(pulsado) : respuestas.last();
    return m.respuesta;
}

namespace GanchoMensajes {
void Activar(bool activo) { MensajesInterno::g_ganchoActivo = activo; }
bool Activo() { return MensajesInterno::g_ganchoActivo; }
void Responder(int respuesta) { MensajesInterno::g_respuestas.enqueue(respuesta); }
const QList<MensajeMostrado>& Mostrados() { return MensajesInterno::g_mostrados; }
void Limpiar()
{
    using namespace MensajesInterno;
    g_mostrados.clear();
    g_respuestas.clear();
}
} // namespace GanchoMensajes

} // namespace Plataforma
