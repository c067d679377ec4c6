/*
 * Shows the passengers of one list in a searchable, locked grid under the trip data handed over by
 * the opener. The constructor builds the controls while the properties are still empty; Form_Load
 * then connects the search, fills the fields, loads the grid by ServicioID and formats it, in that
 * order. Formatting reads the loaded rows to decide whether the footnote about passes is needed.
 */
#include "frmListasPasajerosCNRT.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "ArchivosListas.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmListasPasajerosCNRT::frmListasPasajerosCNRT(QWidget* padre) : DatosListaCNRT(padre, QStringLiteral("Lista de Pasajeros"))
{
    // Each field is tied by name to the property it displays; MostrarDatos is called in Form_Load,
    // when the opener has set the values.
    txtListaNro = Dato("txtListaNro", ListaNro);
    txtNroCNRT = Dato("txtNroCNRT", NroCNRT);
    txtClaseModalidad = Dato("txtClaseModalidad", ClaseModalidad);
    txtFechaInicio = Dato("txtFechaInicio", FechaInicio);
    txtFechaFin = Dato("txtFechaFin", FechaFin);
    txtCategoria = Dato("txtCategoria", Categoria);
    txtOrigen = Dato("txtOrigen", Origen);
    txtDestino = Dato("txtDestino", Destino);
    txtDominio = Dato("txtDominio", Dominio);
    txtIdOperador = Dato("txtIdOperador", IdOperador);
    grdPasajerosCNRT = Control<vaSpread>("grdPasajerosCNRT");
    grdPasajerosCNRT->SetMaxRows(0);
    grdPasajerosCNRT->SetMaxCols(0);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    Label12 = Control<QLabel>("Label12", QStringLiteral("(*) Corresponde a Nro de Abono"));
    // Hidden until a loaded row proves that the footnote applies; see FormatearGrillaPasajeros.
    Label12->hide();
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles");
    cmdCopiarAlPortapapeles->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    auto* fraViaje = Control<QGroupBox>("fraViaje", QStringLiteral("Datos del Viaje"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({
        F::Marco(fraViaje, F::Campos({
            {"Nro Lista", txtListaNro, "Nro CNRT", txtNroCNRT, "Clase Modalidad", txtClaseModalidad},
            {"Fecha Inicio", txtFechaInicio, "Fecha Fin", txtFechaFin, "Categoría", txtCategoria},
            {"Origen", txtOrigen, "Destino", txtDestino, "Dominio", txtDominio},
            {"Id Operador", txtIdOperador},
        }).EstiraColumna(1, 1).EstiraColumna(3, 1).EstiraColumna(5, 1)),
        F::Control(grdPasajerosCNRT).Estira(1),
        F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1), Label12, cmdCopiarAlPortapapeles}),
        F::Botones({}, {cmdVolver}),
    }));
    resize(FuncionesVarias::TwipsAPixeles(13000, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(8000, this, Qt::Vertical));

    // Links the search helper to the grid; the label and the column it uses are given in
    // Form_Load.
    m_busqueda.Enlazar(grdPasajerosCNRT);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdPasajerosCNRT, false); });
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

// Loading must come before formatting, because the footnote depends on the ticket numbers in the
// rows. The search is set up first and works on column 3.
bool frmListasPasajerosCNRT::Form_Load()
{
    m_busqueda.SetGrilla(grdPasajerosCNRT);
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    m_busqueda.SetColumnaBusqueda(3);
    MostrarDatos();
    CargarPasajerosLista();
    FormatearGrillaPasajeros();
    return true;
}

// ServicioID is a number here, so it is passed without conversion; if the opener does not set it,
// 0 is sent.
void frmListasPasajerosCNRT::CargarPasajerosLista()
{
    NEEDED1::Aplicacion->CargarSQL(grdPasajerosCNRT, Llamada(QStringLiteral("CNRT_Lista_Pasajeros_Get")).Entero(ServicioID),
                                   false, false);
}

// Locks the cells and decides on the footnote from scratch, hiding it first, so the result depends
// only on the rows now in the grid.
void frmListasPasajerosCNRT::FormatearGrillaPasajeros()
{
    grdPasajerosCNRT->Celdas(-1, -1, -1, -1).SetLock(true);
    Label12->hide();
    for (int f = 1; f <= grdPasajerosCNRT->MaxRows(); ++f) {
        // The mark "(*)" may stand anywhere in the ticket number, as in "123 (*)". One such row is
        // enough, so the search stops there. A missing column or value counts as empty text and
        // leaves the footnote hidden.
        if (FuncionesVarias::GrillaDatoLeer(grdPasajerosCNRT, QStringLiteral("NroBoleto"), f)
                .value_or(QString())
                .contains(QStringLiteral("(*)"))) {
            Label12->show();
            return;
        }
    }
}

ZOLM_VENTANA(frmListasPasajerosCNRT)

#include "moc_frmListasPasajerosCNRT.cpp"
