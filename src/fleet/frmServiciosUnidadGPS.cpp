/*
 * Looks up the last position reported for one bus and shows it in a modal window of read-only
 * labels. ConsultarGPS drives it: it keeps the three keys, asks the application object, and opens
 * the window only when the answer carries error number 0; otherwise a message is shown and the
 * window stays closed. The heading is turned from degrees into compass text on the way. The
 * coordinates are not displayed but held as text for VerMapa, so ConsultarGPS must have filled
 * them before the map is opened.
 */
#include "frmServiciosUnidadGPS.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "frmGPSGoogleMaps.h"
#include "app/ClsAplicacion.h"
#include "platform/Modal.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmServiciosUnidadGPS::frmServiciosUnidadGPS(QWidget* padre)
    : Ventana(padre, QStringLiteral("Consulta al Sistema de Posicionamiento Global "))
{
    Opciones.Escape = TeclaEscape::Cierra;
    // Each entry holds the address of a label member, so the loop can create the control, add its
    // row and store the pointer in one place. A new field needs only a new entry, and the order
    // here is the order on screen.
    const struct {
        QLabel** etiqueta;
        const char* nombre;
        const char* titulo;
    } campos[] = {{&txtEmpresa, "txtEmpresa", "Empresa"},
                  {&txtInterno, "txtInterno", "Interno"},
                  {&txtChasis, "txtChasis", "Chasis"},
                  {&txtFecha, "txtFecha", "Ultima Actualización"},
                  {&txtCalle, "txtCalle", "Calle"},
                  {&txtLocalidad, "txtLocalidad", "Localidad"},
                  {&txtPartido, "txtPartido", "Partido"},
                  {&txtProvincia, "txtProvincia", "Provincia"},
                  {&txtVelocidad, "txtVelocidad", "Velocidad"},
                  {&txtSentido, "txtSentido", "Sentido"}};
    auto* datos = new QFormLayout;
    for (const auto& campo : campos) {
        QLabel* valor = Control<QLabel>(campo.nombre);
        valor->setFrameShape(QFrame::StyledPanel);
        valor->setMinimumWidth(260);
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
        datos->addRow(QString::fromUtf8(campo.titulo), valor);
        *campo.etiqueta = valor;
    }
    Command1 = Control<QPushButton>("Command1", QStringLiteral("Google Maps"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(Command1);
    botones->addStretch();
    botones->addWidget(cmdSalir);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(datos);
    todo->addLayout(botones);
    setMinimumWidth(520); // the whole caption

    connect(Command1, &QPushButton::clicked, this, &frmServiciosUnidadGPS::VerMapa);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
}

// Takes the first sector whose upper bound is not below the heading, so the table must stay in
// ascending order. 45 passes 11.25 and 33.75 and stops at 56.25, "NorEste"; 350 passes every bound
// and falls through to the final "Norte", the other half of the north sector.
QString frmServiciosUnidadGPS::SentidoADescripcion(qint16 sentido)
{
    if (sentido < 0)
        return QString();
    // The upper bound of each sector (a bound belongs to the sector below it).
    static const struct {
        double hasta;
        const char* texto;
    } sectores[] = {{11.25, "Norte"},  {33.75, "Nor NorEste"},     {56.25, "NorEste"},   {78.75, "EsteNorEste"},
                    {101.25, "Este"},  {123.75, "Este SudEeste"},  {146.25, "SudEste"},  {168.75, "Sud SudEste"},
                    {191.25, "Sur"},   {213.75, "Sud SudOeste"},   {236.25, "SudOeste"}, {258.75, "Oeste SudOeste"},
                    {281.25, "Oeste"}, {303.75, "Oeste NorOeste"}, {326.25, "NorOeste"}, {348.75, "Nor NorOeste"}};
    for (const auto& sector : sectores)
        if (sentido <= sector.hasta)
            return QString::fromUtf8(sector.texto);
    return QStringLiteral("Norte");
}

QString frmServiciosUnidadGPS::DescripcionDeSentido(const QString& sentido)
{
    bool esNumero = false;
    // A decimal comma is turned into a point because the C locale is used: "22,5" reads as 22.5,
    // rounds to 22 and gives "Nor NorEste".
    const double grados =
        QLocale::c().toDouble(QString(sentido).replace(QLatin1Char(','), QLatin1Char('.')).trimmed(), &esNumero);
    // The C locale also accepts texts such as "inf" and "nan" as numbers, which can't be rounded
    // to a heading.
    if (!esNumero || !std::isfinite(grados))
        return QString();
    const double entero = std::nearbyint(grados);
    // Checked before the cast, since converting a double outside the range of qint16 is undefined
    // behaviour.
    if (entero < std::numeric_limits<qint16>::min() || entero > std::numeric_limits<qint16>::max())
        return QString();
    return SentidoADescripcion(qint16(entero));
}

void frmServiciosUnidadGPS::ConsultarGPS(const QString& empresa, const QString& interno, const QString& chasis)
{
    Empresa = empresa;
    Interno = interno;
    Chasis = chasis;
    txtEmpresa->setText(Empresa);
    txtInterno->setText(Interno);
    txtChasis->setText(Chasis);

    ClsAplicacion& app = *Aplicacion();
    // No value and false are handled alike: both end in this message, and the fields below are not
    // read.
    if (!app.ConsultarGPS(Empresa, Chasis).value_or(false)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La empresa de la unidad no esta habilitada para consultas."));
        return;
    }
    const QString error = app.Campo(QStringLiteral("ErrorNro"));
    // Anything but "0" counts as an error, an empty number included.
    if (error.trimmed() != QLatin1String("0")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Error: ") + error + QStringLiteral(" - ") +
                                        app.Campo(QStringLiteral("ErrorTexto")));
        return;
    }
    txtFecha->setText(app.Campo(QStringLiteral("Fecha")));
    txtCalle->setText(app.Campo(QStringLiteral("Calle")));
    txtLocalidad->setText(app.Campo(QStringLiteral("Localidad")));
    txtPartido->setText(app.Campo(QStringLiteral("Partido")));
    txtProvincia->setText(app.Campo(QStringLiteral("Provincia")));
    txtVelocidad->setText(app.Campo(QStringLiteral("Velocidad")) + QStringLiteral(" Km/h"));
    txtSentido->setText(DescripcionDeSentido(app.Campo(QStringLiteral("Sentido"))));
    // Kept as the text received, with no conversion, and passed on like that to the map window.
    m_latitud = app.Campo(QStringLiteral("Latitud"));
    m_longitud = app.Campo(QStringLiteral("Longitud"));
    Plataforma::MostrarModal(this);
}

void frmServiciosUnidadGPS::VerMapa()
{
    // The map window lives on the stack and is destroyed when the modal call returns, so each
    // click starts with a fresh one.
    frmGPSGoogleMaps mapa(this);
    mapa.Latitud = m_latitud;
    mapa.Longitud = m_longitud;
    Plataforma::MostrarModal(&mapa);
}

ZOLM_VENTANA(frmServiciosUnidadGPS)

#include "moc_frmServiciosUnidadGPS.cpp"
