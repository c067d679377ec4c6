#include "Ventana.h"

#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "ClsSeguridad.h"
#include "FuncionesVarias.h"
#include "NEEDED1.h"
#include "platform/Modal.h"
#include "platform/PrincipioDelTexto.h"
#include "platform/SalidaCampo.h"
#include "platform/TeclasVb.h"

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
    return true;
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
    if (visible && !isVisible()) {
        AjustarAlArea();
        // A text wider than its field shows its beginning, as the program put it.
        for (QLineEdit* campo : findChildren<QLineEdit*>())
            Plataforma::MostrarPrincipio(campo);
    }
    QDialog::setVisible(visible);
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
