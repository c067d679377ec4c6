/*
 * Gives the departure lists their common fields, filters and typed search, and copies a query's
 * answer into the grid. A derived window first makes its controls, then calls UnirFiltros, which
 * hands their pointers on and creates the search object; Llenar needs that object, so it can only
 * follow. Llenar reads from the application object's current answer, so the window runs its query
 * just before.
 */
#include "ListaControlesSalida.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "ControlesSalidaComun.h"
#include "FiltrosControlesSalida.h"
#include "app/ClsAplicacion.h"
#include "platform/CuadroCombo.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/clsGrilla.h"

// Defined here because the header only declares clsGrilla, and the unique_ptr needs the complete
// type to delete it.
ListaControlesSalida::~ListaControlesSalida() = default;

void ListaControlesSalida::CrearFechas()
{
    txtFechaDesde = Control<fpDateTime>("txtFechaDesde");
    txtHoraDesde = Control<fpDateTime>("txtHoraDesde");
    txtFechaHasta = Control<fpDateTime>("txtFechaHasta");
    txtHoraHasta = Control<fpDateTime>("txtHoraHasta");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setFixedWidth(26);
}

void ListaControlesSalida::CrearBusqueda()
{
    panBusqueda = Control<QFrame>("panBusqueda");
    panBusqueda->setFrameShape(QFrame::StyledPanel);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    EstiloNegrita::Fijar(lblBusqueda);
    namespace F = Formulario;
    F::Marco(panBusqueda, F::Fila({QStringLiteral("Búsqueda:"), F::Control(lblBusqueda).Estira(1)}).Margenes(6, 2, 6, 2));
    grd = Control<vaSpread>("grd");
}

void ListaControlesSalida::UnirFiltros(const QList<int>& excluidas, const std::function<void()>& despues,
                                       const std::function<void()>& elegir)
{
    m_busqueda = std::make_unique<clsGrilla>();
    // The pointers are copied in the order of the Controles fields, so every control must exist by
    // now; one made later would stay unknown to the filters. The window is the parent and deletes
    // the object.
    m_filtros = new FiltrosControlesSalida(this,
                                           {cboEmpresa, cmdSeleccionarEmpresa, chkTodasEmpresas, cboCabTrafico,
                                            cmdSeleccionarCabeceraTrafico, txtFechaDesde, txtHoraDesde, txtFechaHasta,
                                            txtHoraHasta, cmdIgual},
                                           windowTitle());
    // Every key goes on to the window; the headers do not sort.
    m_busqueda->Conectar(grd, lblBusqueda,
                         {.Teclas = clsGrilla::Enlace::Tecla::Sigue,
                          .Ordenar = false,
                          .ColumnaBuscable = [excluidas](int col) { return !excluidas.contains(col); },
                          .Elegir = elegir,
                          .Despues = despues,
                          .AlClic = despues});
}

void ListaControlesSalida::Llenar(bool hay, std::initializer_list<const char*> campos, const Celda& celda,
                                  const std::function<void(int)>& porFila)
{
    ClsAplicacion* app = Aplicacion();
    // Drawing stays off on return, so the caller can still fit, lock or colour cells without
    // flicker; it must switch it on again.
    grd->SetReDraw(false);
    grd->SetMaxRows(0);
    // A failed query or one without rows leaves the grid empty; the search is still reset below.
    if (hay && app->cantidad() > 0) {
        const int filas = app->cantidad();
        grd->SetMaxRows(filas);
        for (int fila = 1; fila <= filas; ++fila) {
            int col = 0;
            for (const char* campo : campos) {
                ++col;
                const QString nombre = QString::fromUtf8(campo);
                QString valor = app->Campo(nombre);
                if (nombre == QLatin1String("IntEmpresa"))
                    valor = valor.trimmed();
                // Without a celda each value is written as read; with one, it sees the value first
                // and decides whether the text goes in.
                if (!celda || celda(col, fila, valor))
                    grd->SetText(col, fila, valor);
            }
            // Runs before MoveNext, so porFila can still read the answer's fields for this same
            // row.
            if (porFila)
                porFila(fila);
            app->MoveNext();
        }
    }
    m_busqueda->SetTextoBusqueda(QString());
    m_busqueda->RealizarBusqueda();
}

#include "moc_ListaControlesSalida.cpp"
