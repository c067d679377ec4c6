/*
 * Edits an off-line service whose four places are typed as free text and whose coach amenities are
 * check boxes, filling in the hooks of the base class EditorFueraLinea. The constructor creates
 * the controls, links the outbound places to the return ones and hands three panels to Componer.
 * Stored values come in through LlamadaConsulta and CargarExtra and go out through LoteGrabacion
 * as a batch of one call. Places are addressed by an index from 0 to 3, and the list from
 * Comodidades serves both loading and saving, so its order is part of the save call.
 */
#include "frmServiciosFueraLinea.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/ClsAplicacion.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmServiciosFueraLinea::frmServiciosFueraLinea(QWidget* padre) : EditorFueraLinea(padre, false)
{
    Opciones.Enter = TeclaEnter::PasaAlSiguiente;
    txtIdaOrigen = Control<fpText>("txtIdaOrigen");
    txtIdaDestino = Control<fpText>("txtIdaDestino");
    txtVueltaOrigen = Control<fpText>("txtVueltaOrigen");
    txtVueltaDestino = Control<fpText>("txtVueltaDestino");
    for (fpText* t : {txtIdaOrigen, txtIdaDestino, txtVueltaOrigen, txtVueltaDestino}) {
        t->setMaxLength(30);
        NEEDED1::ConfigurarTexto(t, false);
    }
    chkBano = Control<QCheckBox>("chkBano", QStringLiteral("Baño"));
    chkRadio = Control<QCheckBox>("chkRadio", QStringLiteral("Radio"));
    chkCafe = Control<QCheckBox>("chkCafe", QStringLiteral("Cafe"));
    chkMicrofono = Control<QCheckBox>("chkMicrofono", QStringLiteral("Micrófono"));
    chkJugo = Control<QCheckBox>("chkJugo", QStringLiteral("Jugo"));
    chkPeliculas = Control<QCheckBox>("chkPeliculas", QStringLiteral("Peliculas"));
    chkLiquidos = Control<QCheckBox>("chkLiquidos", QStringLiteral("Liquidos Quimicos"));
    chkPapel = Control<QCheckBox>("chkPapel", QStringLiteral("Papel Higienico"));
    // The simple mode makes the return follow the outbound places as they are typed.
    connect(txtIdaOrigen, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The return runs the route backwards, so the outbound origin becomes the return
        // destination. Setting text from code raises textChanged too, and the m_cargando test
        // keeps that from overwriting the return's own places while the form is being filled.
        if (chkModoAltaSimple->isChecked() && !m_cargando)
            txtVueltaDestino->setText(t);
    });
    // The other half of the crossing: an outbound leg from A to B gives a return from B to A.
    // Typing in the return boxes does not write back to the outbound ones.
    connect(txtIdaDestino, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (chkModoAltaSimple->isChecked() && !m_cargando)
            txtVueltaOrigen->setText(t);
    });

    namespace F = Formulario;
    auto* ida = new QWidget;
    F::Poner(ida, F::Campos({{"&Origen", txtIdaOrigen}, {"&Destino", txtIdaDestino}}).Margenes(0));
    auto* vuelta = new QWidget;
    F::Poner(vuelta, F::Campos({{"Origen", txtVueltaOrigen}, {"Destino", txtVueltaDestino}}).Margenes(0));
    auto* viaje = new QGroupBox(QStringLiteral("Adicional para el Viaje"));
    F::Poner(viaje, F::Fila({chkLiquidos, chkPapel}));
    auto* comodidades = new QGroupBox(QStringLiteral("Datos del Servicio"));
    comodidades->setObjectName(QStringLiteral("fraComodidades"));
    F::Poner(comodidades, F::Columna({F::Fila({chkMicrofono, chkRadio, chkPeliculas, chkJugo, chkCafe, chkBano}), viaje,
                                      F::Estirar()}));
    Componer(ida, vuelta, comodidades);
    resize(960, 640);
}

// Index 0 is the outbound origin, 1 the outbound destination, 2 the return origin and 3 the return
// destination. The array is read directly, so callers must pass 0 to 3. TextoLugar and PonerLugar
// cast the result back to fpText, which holds as long as the array contains nothing else.
QWidget* frmServiciosFueraLinea::Lugar(int cual) const
{
    fpText* const lugares[] = {txtIdaOrigen, txtIdaDestino, txtVueltaOrigen, txtVueltaDestino};
    return lugares[cual];
}

QString frmServiciosFueraLinea::TextoLugar(int cual) const { return static_cast<fpText*>(Lugar(cual))->text(); }

void frmServiciosFueraLinea::PonerLugar(int cual, const QString& texto) { static_cast<fpText*>(Lugar(cual))->setText(texto); }

QList<std::pair<QCheckBox*, const char*>> frmServiciosFueraLinea::Comodidades() const
{
    // LoteGrabacion sends the marks in this order and without their names, so moving a pair here
    // changes which argument receives which mark.
    return {{chkBano, "Bano"},   {chkRadio, "Radio"},         {chkCafe, "Cafe"},       {chkMicrofono, "Microfono"},
            {chkJugo, "Jugo"},   {chkPeliculas, "Peliculas"}, {chkLiquidos, "LiquidosQuimicos"}, {chkPapel, "PapelHigienico"}};
}

Llamada frmServiciosFueraLinea::LlamadaDiseno() const
{
    return Llamada(QStringLiteral("frmServiciosFueraLinea_Design1")).Texto(Empresa).Texto(Aplicacion()->Legajo);
}

Llamada frmServiciosFueraLinea::LlamadaConsulta() const
{
    return Llamada(QStringLiteral("Servicios_FueraLinea_Consulta")).Texto(Empresa).Texto(Servicio).FechaHora(SalidaClave());
}

// A box is ticked when its column, once trimmed, reads exactly "1"; blank or "0" leaves it clear.
void frmServiciosFueraLinea::CargarExtra()
{
    ClsAplicacion* app = Aplicacion();
    for (auto [casilla, columna] : Comodidades())
        casilla->setChecked(app->Campo(QLatin1String(columna)).trimmed() == QLatin1String("1"));
}

void frmServiciosFueraLinea::ParametrosReporte(Plataforma::ControlReporte* reporte, const QString& conListado)
{
    reporte->Formulas[0] = QStringLiteral("fIncorporarListado= ") + FuncionesVarias::EntreComillas(conListado);
    reporte->Formulas[1] = QStringLiteral("fFechaHoy= ")
                           + FuncionesVarias::EntreComillas(RelojSistema::Ahora().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
}

// The arguments of the save call are positional, so the order of the calls on alta matters,
// including the points where AgregarRegistro and AgregarServicio append theirs.
LoteLlamadas frmServiciosFueraLinea::LoteGrabacion(const QString& salidaClave, const QString& operacion)
{
    const auto marca = [](const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    Llamada alta(QStringLiteral("Servicios_FueraLinea_Alta5"));
    alta.Texto(Empresa)
        .Texto(salidaClave)
        .Texto(txtIdaOrigen->text())
        .Texto(txtIdaDestino->text())
        .Texto(txtVueltaOrigen->text())
        .Texto(txtVueltaDestino->text())
        .Texto(EnLlamada(fpFechaIdaDestino, fpHoraIdaDestino))
        .Texto(EnLlamada(fpFechaVueltaOrigen, fpHoraVueltaOrigen))
        .Texto(EnLlamada(fpFechaVueltaDestino, fpHoraVueltaDestino));
    AgregarRegistro(alta);
    for (auto [casilla, columna] : Comodidades()) {
        // The column name matters for loading; here the position alone identifies the mark.
        Q_UNUSED(columna);
        alta.Texto(marca(casilla));
    }
    AgregarServicio(alta, operacion, 1);
    LoteLlamadas lote;
    lote << alta;
    return lote;
}

ZOLM_VENTANA(frmServiciosFueraLinea)

#include "moc_frmServiciosFueraLinea.cpp"
