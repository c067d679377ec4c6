/*
 * Plays the part of a window known by its class name: it takes the properties callers set, shows a
 * notice with one button and hands back result flags. Two lists that outlive the windows tie this
 * together: an entry for each window created, and a queue of answers per class. The constructor
 * adds its entry and takes at most one queued answer, so answers must be queued before the window
 * is made. They reach the window and its caller when it hides, which is why callers read them
 * after the show.
 */
#include "VentanaPendiente.h"


#include <QDynamicPropertyChangeEvent>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QQueue>
#include <QVBoxLayout>

namespace {
namespace VentanaPendienteInterno {

QList<VentanaPendiente::Apertura>& ListaAperturas()
{
    static QList<VentanaPendiente::Apertura> aperturas;
    return aperturas;
}

QHash<QString, QQueue<QVariantMap>>& Respuestas()
{
    static QHash<QString, QQueue<QVariantMap>> respuestas;
    return respuestas;
}

} // namespace VentanaPendienteInterno
} // namespace

VentanaPendiente::VentanaPendiente(const DescripcionPendiente& descripcion, QWidget* padre)
    : Ventana(padre, QString::fromUtf8(descripcion.Titulo), QString::fromUtf8(descripcion.Tag))
    , m_descripcion(descripcion)
{
    setObjectName(QLatin1String(descripcion.Clase));
    Opciones.Centrar = descripcion.Centrar;
    Opciones.Escape = TeclaEscape::Cierra;
    VentanaPendienteInterno::ListaAperturas().append({objectName(), {}, false, false});
    // An index is kept rather than a reference, since appending the entry of a later window may
    // move the others in memory.
    m_apertura = VentanaPendienteInterno::ListaAperturas().size() - 1;
    // Answers leave in the order they were queued, one map per window: with two queued for a
    // class, its third window gets none and its flags stay false.
    if (auto it = VentanaPendienteInterno::Respuestas().find(objectName()); it != VentanaPendienteInterno::Respuestas().end() && !it->isEmpty())
        m_respuesta = it->dequeue();
    // Its own flags read false until it answers.
    for (const QString& resultado : descripcion.Resultados)
        setProperty(resultado.toLatin1().constData(), false);

    auto* aviso = Control<QLabel>("lblPendiente",
                                  QStringLiteral("Esta ventana todavía no está construida en esta versión del sistema."));
    aviso->setWordWrap(true);
    auto* volver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    connect(volver, &QPushButton::clicked, this, &QDialog::reject);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(aviso);
    capa->addWidget(volver, 0, Qt::AlignRight);
    resize(420, 140);
}

VentanaPendiente::~VentanaPendiente() = default;

VentanaPendiente::Apertura& VentanaPendiente::MiApertura()
{
    // The list is cleared between tests; an entry of an older test is never touched.
    static Apertura perdida;
    // After Limpiar the index may lie past the end or on an entry of another class; writes then
    // land in a spare entry that Aperturas does not list.
    return m_apertura < VentanaPendienteInterno::ListaAperturas().size() && VentanaPendienteInterno::ListaAperturas()[m_apertura].Clase == objectName()
               ? VentanaPendienteInterno::ListaAperturas()[m_apertura]
               : perdida;
}

bool VentanaPendiente::Design()
{
    MiApertura().Design = true;
    return true;
}

bool VentanaPendiente::event(QEvent* evento)
{
    if (evento->type() == QEvent::DynamicPropertyChange) {
        const QByteArray nombre = static_cast<QDynamicPropertyChangeEvent*>(evento)->propertyName();
        // The permission tag and the window's own result flags stay out of the record, which is
        // kept for what callers pass in.
        if (nombre != "Tag" && !m_descripcion.Resultados.contains(QString::fromLatin1(nombre)))
            MiApertura().Propiedades.append({QString::fromLatin1(nombre), property(nombre.constData())});
    }
    return Ventana::event(evento);
}

void VentanaPendiente::showEvent(QShowEvent* evento)
{
    MiApertura().Mostrada = true;
    Ventana::showEvent(evento);
}

void VentanaPendiente::hideEvent(QHideEvent* evento)
{
    // Closed by any means: its answers are written once.
    EscribirResultados();
    Ventana::hideEvent(evento);
}

void VentanaPendiente::EscribirResultados()
{
    // A window can hide more than once; without this guard a later hide would overwrite flags
    // changed since the first.
    if (m_escrita)
        return;
    m_escrita = true;
    for (const QString& resultado : m_descripcion.Resultados)
        if (m_respuesta.contains(resultado))
            setProperty(resultado.toLatin1().constData(), m_respuesta.value(resultado));
    Ventana* llamador = Llamador();
    // A flag without a queued value is left as the caller has it.
    for (const QString& resultado : m_descripcion.ResultadosLlamador)
        if (llamador && m_respuesta.contains(resultado))
            llamador->Fijar(resultado.toLatin1().constData(), m_respuesta.value(resultado));
}

const QList<VentanaPendiente::Apertura>& VentanaPendiente::Aperturas() { return VentanaPendienteInterno::ListaAperturas(); }

void VentanaPendiente::Responder(const QString& clase, const QVariantMap& resultados)
{
    VentanaPendienteInterno::Respuestas()[clase].enqueue(resultados);
}

void VentanaPendiente::Limpiar()
{
    VentanaPendienteInterno::ListaAperturas().clear();
    VentanaPendienteInterno::Respuestas().clear();
}

#include "moc_VentanaPendiente.cpp"
