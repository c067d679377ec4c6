#include "Ventana.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <functional>

#include "ClsSeguridad.h"
#include "FuncionesVarias.h"
#include "NEEDED1.h"
#include "platform/LugarDeTextos.h"
#include "platform/Modal.h"
#include "platform/PrincipioDelTexto.h"
#include "platform/SalidaCampo.h"
#include "platform/CuadroCombo.h"
#include "platform/TeclasVb.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "CalendarioMeses.h"
#include "ComboBusqueda.h"

namespace {
namespace VentanaInterno {

QHash<QByteArray, QPointer<Ventana>>& Instancias()
{
    static QHash<QByteArray, QPointer<Ventana>> instancias;
    return instancias;
}

bool EsEnter(const QKeyEvent* evento)
{
    return evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
}

// The frame a window manager puts around a window not yet shown: its title
// bar and borders as the style draws them.
QMargins MarcoEstimado(const QWidget* ventana)
{
    const QStyle* estilo = ventana->style();
    const int borde = estilo->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, ventana);
    const int titulo = estilo->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, ventana);
    return QMargins(borde, titulo + borde, borde, borde);
}

// The kinds of control whose user edits the base follows. A line edit of a
// combo or of a grid's cell belongs to them.
bool EsEntrada(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w)) {
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const QComboBox*>(p) || qobject_cast<const vaSpread*>(p))
                return false;
        return true;
    }
    if (const auto* boton = qobject_cast<const QAbstractButton*>(w))
        return boton->isCheckable();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const vaSpread*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QTextEdit*>(w) || qobject_cast<const CalendarioMeses*>(w);
}

// Hears the widgets a watched control gains after it was hooked (created
// in it, moved into it by a layout or a reparent) and hands them on.
class VigiaDeHijos : public QObject {
public:
    VigiaDeHijos(QObject* padre, std::function<void(QWidget*)> alLlegar) : QObject(padre), m_alLlegar(std::move(alLlegar)) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // A widget still under construction is not yet of its kind: its
        // ChildPolished, before it can show, comes whole.
        if (evento->type() == QEvent::ChildAdded || evento->type() == QEvent::ChildPolished)
            if (auto* hijo = qobject_cast<QWidget*>(static_cast<QChildEvent*>(evento)->child()))
                m_alLlegar(hijo);
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void(QWidget*)> m_alLlegar;
};

} // namespace VentanaInterno
} // namespace

Ventana::Ventana(QWidget* padre, const QString& titulo, const QString& tag, Qt::WindowFlags banderas)
    : QDialog(padre, banderas)
{
    if (!titulo.isEmpty())
        setWindowTitle(titulo);
    if (!tag.isEmpty())
        setProperty("Tag", tag);
    // A window's key-up handlers read the shift keys of the press (TeclasVb);
    // a message shown by a leave handler keeps the click that left from
    // sticking (SalidaCampo).
    Plataforma::SeguirTeclas();
    Plataforma::SalidaCampo::Vigilar();
    // Where the user was before pressing the cancel button: a "No" to the
    // question puts the focus back there.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
        if (!ahora || !antes || ahora->window() != this || antes->window() != this || !Plataforma::SalidaCampo::EsCancelar(ahora))
            return;
        m_focoAntesDeCancelar.clear();
        for (QWidget* w = antes; w && w != this; w = w->parentWidget())
            m_focoAntesDeCancelar << w;
    });
}

Ventana::~Ventana()
{
    // A default instance deleted by other means is forgotten by its QPointer.
    // The window's own part is gone already: what its controls or the
    // application signal while Qt hides it and takes its controls down (a
    // field losing the focus, the focus leaving the window) reaches none of
    // its slots.
    for (QObject* hijo : findChildren<QObject*>())
        QObject::disconnect(hijo, nullptr, this, nullptr);
    if (QCoreApplication* aplicacion = QCoreApplication::instance())
        QObject::disconnect(aplicacion, nullptr, this, nullptr);
}

bool Ventana::Cargar()
{
    if (m_estado != Estado::SinCargar)
        return m_estado == Estado::Cargada;
    if (objectName().isEmpty())
        setObjectName(QLatin1String(metaObject()->className()));
    m_estado = Estado::Cargada;
    if (Opciones.AplicarPermisos && NEEDED1::Seguridad)
        NEEDED1::Seguridad->BuscarPermisos(this);
    if (!Form_Load()) {
        m_estado = Estado::Rehusada;
        return false;
    }
    if (Opciones.Centrar || Opciones.FijarTamano)
        FuncionesVarias::CentrarFormulario(this, Opciones.FijarTamano);
    AjustarAlArea();
    ConectarCambios();
    return true;
}

void Ventana::VigilarCambios(std::initializer_list<QWidget*> controles)
{
    for (QWidget* c : controles)
        m_vigilados << c;
    if (m_estado != Estado::SinCargar)
        ConectarCambios();
}

void Ventana::NoSonCambios(std::initializer_list<QWidget*> controles)
{
    for (QWidget* c : controles)
        m_noCambios << c;
}

Ventana::PreguntaSalida Ventana::DeseaContinuar()
{
    return {QStringLiteral("Se perderán los cambios que no haya guardado.\n¿Desea continuar?"), vb::vbYesNo | vb::vbExclamation,
            QStringLiteral("Atención")};
}

Ventana::PreguntaSalida Ventana::SinAceptar()
{
    return {QStringLiteral("Atención: Si no presionó el botón 'Aceptar' se perderán los últimos cambios realizados.  ¿Desea salir?"),
            vb::vbYesNo | vb::vbCritical, QStringLiteral(" Atención")};
}

void Ventana::MarcarCambio() { m_cambios = true; }

void Ventana::CambiosGuardados() { m_cambios = false; }

void Ventana::CerrarGuardado()
{
    m_cambios = false;
    m_salidaAceptada = true;
    close();
}

std::optional<bool> Ventana::EsCambio(const QWidget* control) const
{
    for (const QWidget* w = control; w; w = w == this ? nullptr : w->parentWidget()) {
        const auto es = [w](const QPointer<QWidget>& p) { return p.data() == w; };
        if (std::any_of(m_vigilados.begin(), m_vigilados.end(), es))
            return true;
        if (std::any_of(m_noCambios.begin(), m_noCambios.end(), es))
            return false;
    }
    return std::nullopt;
}

// Every control under a named one, now and whenever it gains one.
void Ventana::ConectarCambios()
{
    if (!m_vigia)
        m_vigia = new VentanaInterno::VigiaDeHijos(this, [this](QWidget* hijo) {
            // Nothing is hooked once the window is being destroyed, nor what
            // belongs to a window of its own (a dialog opened over this one).
            if (qobject_cast<Ventana*>(static_cast<QObject*>(this)) && hijo->window() == this)
                EngancharCambios(hijo);
        });
    for (const QPointer<QWidget>& raiz : std::as_const(m_vigilados))
        if (raiz)
            EngancharCambios(raiz.data());
}

// The control and those inside it: the watch for what they gain, and each
// input's user-edit signals, once. An edit marks the window changed while it
// is shown (a load before the show is no edit) and the input is, at that
// moment, under a named control (it may have been moved since).
void Ventana::EngancharCambios(QWidget* raiz)
{
    // Fields built and dropped again (a panel per search) leave nothing behind.
    m_conectados.removeIf([](const QPointer<QObject>& c) { return c.isNull(); });
    QList<QWidget*> entradas{raiz};
    entradas << raiz->findChildren<QWidget*>();
    for (QWidget* w : std::as_const(entradas)) {
        w->installEventFilter(m_vigia);
        if (!VentanaInterno::EsEntrada(w) || EsCambio(w) != true
            || std::any_of(m_conectados.begin(), m_conectados.end(), [w](const QPointer<QObject>& c) { return c.data() == w; }))
            continue;
        m_conectados << w;
        const auto marcar = [this, control = QPointer<QWidget>(w)] {
            if (isVisible() && control && EsCambio(control) == true)
                m_cambios = true;
        };
        if (auto* fecha = qobject_cast<fpDateTime*>(w))
            connect(fecha, &fpDateTime::ElegidaEnCalendario, this, marcar);
        if (auto* linea = qobject_cast<QLineEdit*>(w)) {
            connect(linea, &QLineEdit::textEdited, this, marcar);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            connect(combo, &QComboBox::activated, this, marcar);
            if (QLineEdit* edicion = combo->lineEdit())
                connect(edicion, &QLineEdit::textEdited, this, marcar);
            if (auto* cuadro = qobject_cast<CuadroCombo*>(combo))
                if (ComboBusqueda* busqueda = ComboBusqueda::De(cuadro))
                    connect(busqueda, &ComboBusqueda::Elegido, this, marcar);
        } else if (auto* boton = qobject_cast<QAbstractButton*>(w)) {
            connect(boton, &QAbstractButton::clicked, this, marcar);
        } else if (auto* grilla = qobject_cast<vaSpread*>(w)) {
            connect(grilla, &vaSpread::Change, this, marcar);
        } else if (auto* calendario = qobject_cast<CalendarioMeses*>(w)) {
            connect(calendario, &CalendarioMeses::SeleccionDelUsuario, this, marcar);
        } else if (auto* texto = qobject_cast<QPlainTextEdit*>(w)) {
            // The program loads a text with the focus elsewhere.
            connect(texto, &QPlainTextEdit::textChanged, this, [texto, marcar] {
                if (texto->hasFocus())
                    marcar();
            });
        } else if (auto* rico = qobject_cast<QTextEdit*>(w)) {
            connect(rico, &QTextEdit::textChanged, this, [rico, marcar] {
                if (rico->hasFocus())
                    marcar();
            });
        }
    }
}

bool Ventana::PuedeSalir()
{
    if (m_salidaAceptada || !isVisible() || !HayCambiosSinGuardar())
        return true;
    if (m_preguntando)
        return false;
    QPointer<QWidget> foco = focusWidget();
    if (foco && Plataforma::SalidaCampo::EsCancelar(foco))
        for (const QPointer<QWidget>& w : std::as_const(m_focoAntesDeCancelar))
            if (w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
                foco = w;
                break;
            }
    m_preguntando = true;
    const PreguntaSalida p = PreguntaAlSalir();
    const bool si = RespondeSi(p);
    const bool salir = p.OfreceGuardar ? !si || GuardarAlSalir() : si;
    m_preguntando = false;
    if (salir) {
        m_cambios = false;
        m_salidaAceptada = true;
        return true;
    }
    Reenfocar(foco);
    return false;
}

bool Ventana::PuedeDescartarCambios()
{
    if (!isVisible() || !HayCambiosSinGuardar())
        return true;
    if (m_preguntando)
        return false;
    const QPointer<QWidget> foco = focusWidget();
    m_preguntando = true;
    const bool si = RespondeSi(DeseaContinuar());
    m_preguntando = false;
    if (si) {
        m_cambios = false;
        return true;
    }
    Reenfocar(foco);
    return false;
}

bool Ventana::RespondeSi(const PreguntaSalida& pregunta)
{
    return Plataforma::MsgBox(pregunta.Texto, pregunta.Estilo, pregunta.Titulo, this) == vb::vbYes;
}

void Ventana::Reenfocar(const QPointer<QWidget>& foco)
{
    if (foco && foco->isVisible() && foco->isEnabled())
        foco->setFocus(Qt::ActiveWindowFocusReason);
}

void Ventana::reject()
{
    if (PuedeSalir())
        QDialog::reject();
}

void Ventana::AjustarAlArea()
{
    if (!isWindow() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    // The size its layout gives it once shown (a list that asked for its texts' width).
    if (QLayout* capa = layout())
        capa->activate();
    const QRect area = pantalla->availableGeometry();
    const QMargins marco = Marco();
    const QSize tamano = size().boundedTo(area.size().shrunkBy(marco)).expandedTo(minimumSize());
    if (tamano != size())
        resize(tamano);
    // pos() is where the frame starts.
    const QSize conMarco = tamano.grownBy(marco);
    const QPoint esquina(std::clamp(pos().x(), area.left(), std::max(area.left(), area.left() + area.width() - conMarco.width())),
                         std::clamp(pos().y(), area.top(), std::max(area.top(), area.top() + area.height() - conMarco.height())));
    if (esquina != pos())
        move(esquina);
}

void Ventana::DarLugarATextos()
{
    namespace L = Plataforma::LugarDeTextos;
    if (!isVisible() || !isWindow() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const QMargins marco = Marco();
    const int tope = std::min(pantalla->availableGeometry().width() - marco.left() - marco.right(), maximumWidth());
    const int ancho = width();
    int falta = L::FaltaEn(this);
    // Each step grows by what is left, over the share of the last step
    // that reached the texts (two lists side by side get half each).
    double alcanza = 1;
    for (int paso = 0; falta > 0 && width() < tope && paso < 6; ++paso) {
        const int antes = width();
        resize(std::min(tope, antes + int(std::ceil(falta / alcanza))), height());
        const int ahora = L::FaltaEn(this);
        if (ahora >= falta) {
            resize(antes, height());   // the room went elsewhere
            break;
        }
        alcanza = std::clamp(double(falta - ahora) / (width() - antes), 0.1, 1.0);
        falta = ahora;
    }
    if (width() == ancho)
        return;
    // It grows on both sides, as it was centred, and stays inside the screen.
    move(pos().x() - (width() - ancho) / 2, pos().y());
    AjustarAlArea();
}

bool Ventana::event(QEvent* evento)
{
    if (evento->type() == Plataforma::LugarDeTextos::Pedido()) {
        Plataforma::LugarDeTextos::Atendido(this);
        DarLugarATextos();
        return true;
    }
    return QDialog::event(evento);
}

void Ventana::OcuparArea()
{
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    if (pantalla)
        setGeometry(pantalla->availableGeometry() - Marco());
}

QMargins Ventana::Marco() const
{
    // The frame is known once the window manager has framed the window.
    const QRect exterior = frameGeometry(), interior = geometry();
    if (exterior == interior)
        return VentanaInterno::MarcoEstimado(this);
    return QMargins(interior.left() - exterior.left(), interior.top() - exterior.top(), exterior.right() - interior.right(),
                    exterior.bottom() - interior.bottom());
}

QPushButton* Ventana::BotonCancelar() const
{
    if (Opciones.Salida)
        return Opciones.Salida->isVisible() && Opciones.Salida->isEnabled() ? Opciones.Salida : nullptr;
    for (QPushButton* boton : findChildren<QPushButton*>())
        if (boton->isVisible() && boton->isEnabled() && Plataforma::SalidaCampo::EsCancelar(boton))
            return boton;
    return nullptr;
}

void Ventana::setVisible(bool visible)
{
    if (visible && !Cargar())
        return;
    // Its caller may have sized it after the load (Design): it opens inside the screen all the same.
    const bool aparece = visible && !isVisible();
    if (aparece) {
        AjustarAlArea();
        ConectarCambios();
        // A text wider than its field shows its beginning, as the program put it.
        for (QLineEdit* campo : findChildren<QLineEdit*>())
            Plataforma::MostrarPrincipio(campo);
    }
    QDialog::setVisible(visible);
    if (!visible)
        m_salidaAceptada = false;
    if (aparece)
        DarLugarATextos();
}

// Shown as every modal window is: over its opener, never left minimized while it blocks.
int Ventana::exec()
{
    if (!Cargar())
        return QDialog::Rejected;
    return Plataforma::MostrarModal(this);
}

Ventana& Ventana::Fijar(const char* nombre, const QVariant& valor)
{
    setProperty(nombre, valor);
    return *this;
}

QVariant Ventana::Leer(const char* nombre) const { return property(nombre); }

Ventana* Ventana::Llamador() const { return qobject_cast<Ventana*>(parentWidget()); }

ClsAplicacion* Ventana::Aplicacion() const { return NEEDED1::Aplicacion; }

void Ventana::Descargar()
{
    hide();
    for (auto it = VentanaInterno::Instancias().begin(); it != VentanaInterno::Instancias().end(); ++it) {
        if (it->data() == this) {
            VentanaInterno::Instancias().erase(it);
            deleteLater();
            return;
        }
    }
}

Ventana* Ventana::InstanciaViva(const char* clase) { return VentanaInterno::Instancias().value(QByteArray(clase)).data(); }

void Ventana::AdoptarInstancia(Ventana* ventana, const char* clase) { VentanaInterno::Instancias().insert(QByteArray(clase), ventana); }

bool Ventana::TeclaDelCampo(int codigo, int shift) const
{
    return Plataforma::EsTeclaDelCampo(focusWidget(), codigo, shift);
}

void Ventana::keyPressEvent(QKeyEvent* evento)
{
    if (VentanaInterno::EsEnter(evento)) {
        // A held Enter goes on where it went down: the repeats of one pressed
        // in another window (the login, a closed dialog) press nothing here.
        if (!Plataforma::EsRepeticion(evento))
            m_enterPropio = true;
        else if (!m_enterPropio) {
            evento->accept();
            return;
        }
        if (auto* boton = qobject_cast<QPushButton*>(focusWidget()); boton && boton->isEnabled()) {
            boton->click();
            return;
        }
        if (Opciones.Enter == TeclaEnter::PasaAlSiguiente) {
            focusNextChild();
            return;
        }
        QDialog::keyPressEvent(evento);
        return;
    }
    if (evento->key() == Qt::Key_Escape) {
        if (Opciones.Escape == TeclaEscape::Cierra)
            close();
        else if (Opciones.Escape == TeclaEscape::Cancela)
            if (QPushButton* cancelar = BotonCancelar())
                cancelar->click();
        evento->accept();
        return;
    }
    if (evento->key() == Qt::Key_F4 && (evento->modifiers() & Qt::AltModifier)) {
        if (Opciones.AltF4 == TeclaAltF4::Cierra)
            close();
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void Ventana::keyReleaseEvent(QKeyEvent* evento)
{
    if (VentanaInterno::EsEnter(evento) && !evento->isAutoRepeat())
        m_enterPropio = false;
    QDialog::keyReleaseEvent(evento);
}

#include "moc_Ventana.cpp"
