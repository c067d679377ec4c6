#include "Mensajes.h"

#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>

#include "Modal.h"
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

// Each with its letter: the box answers it alone or with Alt ("s" is "Sí").
QString TextoBoton(int respuesta)
{
    switch (respuesta) {
    case vb::vbOK: return QStringLiteral("&Aceptar");
    case vb::vbCancel: return QStringLiteral("&Cancelar");
    case vb::vbAbort: return QStringLiteral("&Anular");
    case vb::vbRetry: return QStringLiteral("&Reintentar");
    case vb::vbIgnore: return QStringLiteral("&Omitir");
    case vb::vbYes: return QStringLiteral("&Sí");
    case vb::vbNo: return QStringLiteral("&No");
    }
    return QString();
}

// Lower case, without accents, blanks as one: how the patterns below read a text.
QString Plano(const QString& texto)
{
    QString plano;
    const QString descompuesto = texto.normalized(QString::NormalizationForm_D).toLower();
    plano.reserve(descompuesto.size());
    for (const QChar c : descompuesto)
        if (c.category() != QChar::Mark_NonSpacing)
            plano += c;
    return plano.simplified();
}

// Whether a box with an OK button alone tells that something was done: "con
// éxito", "correctamente", "Se ha creado ...", "Los cambios fueron
// realizados ...", "El servicio se generó ..."; or that there was nothing to
// do ("No cambios para guardar"); never one that says what was not done.
bool InformaLoHecho(const QString& texto)
{
    static const QString participio = QStringLiteral(
        "(cread|grabad|modificad|copiad|realizad|generad|registrad|guardad|actualizad|anulad|activad|asignad|"
        "eliminad|confirmad|enviad|procesad|cerrad|vinculad|desvinculad|exportad|aplicad|insertad|agregad)[oa]s?");
    static const QString preterito = QStringLiteral(
        "(grab|cre|gener|registr|guard|realiz|asign|preasign|anul|activ|copi|modific|actualiz|confirm|elimin|envi|cerr|"
        "vincul|desvincul|export|aplic|insert|agreg|coloc|desafect)(o|aron)");
    static const QList<QRegularExpression> hecho{
        QRegularExpression(QStringLiteral("exito|correctamente|satisfactoriamente")),
        QRegularExpression(QStringLiteral("\\bse (ha|han) ") + participio + QStringLiteral("\\b")),
        QRegularExpression(QStringLiteral("\\b(ha|han) sido ") + participio + QStringLiteral("\\b")),
        QRegularExpression(QStringLiteral("\\b(fue|fueron) ") + participio + QStringLiteral("\\b")),
        QRegularExpression(QStringLiteral("(^|[.!] |^(el|la|los|las) [^.!?]*)se ") + preterito + QStringLiteral("\\b")),
        QRegularExpression(participio + QStringLiteral(" con (el |la )?(codigo|numero|nro)\\b")),
        QRegularExpression(QStringLiteral("^(servicio|modificacion|anulacion|activacion|grabacion|asignacion|operacion) ")
                           + participio + QStringLiteral("\\b")),
    };
    static const QRegularExpression noHecho(QStringLiteral(
        "(^|[^a-z])no |error|fall|incorrect|invalid|rechaz|imposible|\\bdebe|\\bingrese|\\bverifique|"
        "\\bya (existe|fue|esta|tiene)"));
    const QString plano = Plano(texto);
    // Nothing to do is no failure either: "No cambios para guardar", "No se realizaron modificaciones".
    static const QRegularExpression nadaQueHacer(QStringLiteral(
        "^(no (hay )?(cambios|modificaciones)( (para|que) (guardar|grabar))?|no se realizaron (cambios|modificaciones))[.]?$"));
    if (plano.contains(nadaQueHacer))
        return true;
    if (plano.contains(noHecho))
        return false;
    return std::any_of(hecho.begin(), hecho.end(), [&](const QRegularExpression& e) { return plano.contains(e); });
}

// The icon follows what the box says: one that asks (its buttons answer a
// question) shows the question mark, one that tells of work done the
// information icon; any other keeps the icon its caller gave, the error
// icon of the standard box.
int IconoPorSentido(const QString& texto, int estilo)
{
    const int botones = estilo & 7;
    if (botones == vb::vbYesNo || botones == vb::vbYesNoCancel || botones == vb::vbOKCancel)
        return vb::vbQuestion;
    if (botones == vb::vbOKOnly && InformaLoHecho(texto))
        return vb::vbInformation;
    return estilo & 0x70;
}

// A box waiting for its window's show: told of it before the window is on
// screen, it comes once the show is done.
class AlMostrarse : public QObject {
public:
    AlMostrarse(QWidget* ventana, const QString& texto, int estilo, const QString& titulo)
        : QObject(ventana), m_texto(texto), m_titulo(titulo), m_estilo(estilo)
    {
        ventana->installEventFilter(this);
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Show)
            return false;
        QPointer<QWidget> v(static_cast<QWidget*>(objeto));
        objeto->removeEventFilter(this);
        QTimer::singleShot(0, v, [v, texto = m_texto, estilo = m_estilo, titulo = m_titulo] {
            if (v && v->isVisible())
                Plataforma::MsgBox(texto, estilo, titulo, v);
        });
        deleteLater();
        return false;
    }

private:
    QString m_texto, m_titulo;
    int m_estilo;
};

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
    m.icono = IconoPorSentido(texto, estilo);
    SalidaCampo::CajaMostrada();
    // Over the window it answers, or the one that window stands over while hidden.
    QWidget* sobre = Abridor(padre);
    m.ventana = sobre ? sobre->windowTitle() : QString();

    if (g_ganchoActivo) {
        m.respuesta = g_respuestas.isEmpty() ? BotonPorDefecto(estilo) : g_respuestas.dequeue();
        g_mostrados.append(m);
        return m.respuesta;
    }

    QMessageBox caja(sobre);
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
    EsperarModal(&caja);
    if (porClic)
        SalidaCampo::TragarClicEnCurso();
    const int pulsado = botones.indexOf(static_cast<QPushButton*>(caja.clickedButton()));
    m.respuesta = pulsado >= 0 ? respuestas.at(pulsado) : respuestas.last();
    return m.respuesta;
}

void MsgBoxAlMostrarse(QWidget* ventana, const QString& texto, int estilo, const QString& titulo)
{
    if (!ventana || ventana->isVisible()) {
        MsgBox(texto, estilo, titulo, ventana);
        return;
    }
    new MensajesInterno::AlMostrarse(ventana, texto, estilo, titulo);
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
