#include "Ventana.h"

#include <QHash>
#include <QKeyEvent>
#include <QPushButton>

#include "ClsSeguridad.h"
#include "FuncionesVarias.h"
#include "NEEDED1.h"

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

} // namespace VentanaInterno
} // namespace

Ventana::Ventana(QWidget* padre, const QString& titulo, const QString& tag, Qt::WindowFlags banderas)
    : QDialog(padre, banderas)
{
    if (!titulo.isEmpty())
        setWindowTitle(titulo);
    if (!tag.isEmpty())
        setProperty("Tag", tag);
}

Ventana::~Ventana()
{
    // A default instance deleted by other means is forgotten by its QPointer.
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
    return true;
}

void Ventana::setVisible(bool visible)
{
    if (visible && !Cargar())
        return;
    QDialog::setVisible(visible);
}

int Ventana::exec()
{
    if (!Cargar())
        return QDialog::Rejected;
    return QDialog::exec();
}

Ventana& Ventana::Fijar(const char* nombre, const QVariant& valor)
{
    setProperty(nombre, valor);
    return *this;
}

QVariant Ventana::Leer(const char* nombre) const { return property(nombre); }

Ventana* Ventana::Llamador() const { return qobject_cast<Ventana*>(parentWidget()); }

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

void Ventana::keyPressEvent(QKeyEvent* evento)
{
    if (VentanaInterno::EsEnter(evento)) {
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

#include "moc_Ventana.cpp"
