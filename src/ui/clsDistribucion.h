#pragma once
// One seat map: loads the cells of its one or two decks, counts the seats of
// each deck, draws them into two grids the calling screen owns (deck "A",
// the upper or only deck, into GrillaPisoSuperior; every other deck into
// GrillaPisoInferior), recolours single seats, and lays the sale state of a
// dated service over the drawn map.
//
//   clsDistribucion plano;
//   plano.GrillaPisoSuperior = grdPlantaAlta;
//   plano.GrillaPisoInferior = grdPlantaBaja;
//   plano.Empresa = "ZOL";
//   plano.Codigo = "1";
//   plano.CargarButacas();
//   plano.Dibujar(true, true);
//   plano.CambiarColorButaca("23", 255);
//
// The loaders append to the cells and counters already held: a screen that
// shows another map makes a new object.

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <memory>

#include "Butacas.h"

class ClsAplicacion;
class vaSpread;

class clsDistribucion {
public:
    clsDistribucion();
    // Clears the seat-state table when this object filled it.
    ~clsDistribucion();
    clsDistribucion(const clsDistribucion&) = delete;
    clsDistribucion& operator=(const clsDistribucion&) = delete;

    // The dated service whose sale state is laid over the map, and the stop
    // orders between which it is asked (empty: the whole journey).
    QString EmpresaServicio;
    QString ServicioOrigen;
    QString ServicioDestino;
    QDateTime FechaServicio;
    QString CodigoServicio;

    // The calling screen's grids; referenced, never owned.
    QPointer<vaSpread> GrillaPisoSuperior;
    QPointer<vaSpread> GrillaPisoInferior;
    // Runs the seat-state table and the overlays; the loaders use the
    // program's one application object.
    ClsAplicacion* ClaseAplicacion = nullptr;

    // The cells; created empty on first use.
    ::Butacas& Butacas();
    const ::Butacas& Butacas() const;

    qint32 AsientosPiso1 = 0;   // seats of deck "A"
    qint32 AsientosPiso2 = 0;   // seats of the other deck
    qint32 Asientos = 0;        // both, set at the end of each load
    QString Descripcion;
    QString Codigo;
    QString Empresa;
    bool EsMulticalidad = false;   // kept for the calling screens

    // Seat-map row heights are given in the units of the old grid control
    // (about 2.1 points each, so that 9.8 by a column of 4.5 characters
    // keeps the cells nearly square); the height in the grid's points.
    static double AltoFilaEnPuntos(double unidades) { return unidades * 2.1; }
    static constexpr double kAltoFila = 9.8;       // old units
    static constexpr double kAnchoColumna = 4.5;   // characters

    // The key of a cell that is not a seat (a seat's key is its number).
    static QString ClaveCelda(const QString& piso, qint32 fila, qint32 columna);

    // The cells of the result set the application object stands on (Piso,
    // Fila, Columna, Texto, Color, ColorCalidad, Calidad), each under its key.
    void CargarButacasMR();
    // The cells of Empresa and Codigo, without keys.
    void CargarButacas();
    // Every cell into its deck's grid, the grid grown to reach it. Placed
    // items red on white text with bColor, silver with black text without;
    // seats on light grey in their class colour. Redibujar turns both
    // grids' repainting on at the end; otherwise the upper grid's stays off.
    void Dibujar(bool Redibujar, bool bColor);
    // Back colour of the seat with that key (a Windows colour number); false
    // when no cell carries the key.
    bool CambiarColorButaca(const QString& Butaca, qint32 Color);
    // Every cell of both grids, lower deck first: square-ish size, silver,
    // no text, black bold type.
    void LimpiarGrillas();

    // The session's seat-state table of the dated service.
    bool CrearTablaTemporal();
    // Clears it, when this object filled it.
    void BorrarTablaTemporal();
    // The map redrawn with the sale state of every seat, or of the occupied
    // seats only.
    void MarcarVendidos();
    void MarcarSoloOcupados();

    // The colours of the sale states.
    static QColor ColorEstado(const QString& estado, const QString& ocupacion, const QString& prioridad);

private:
    void Cargar(bool conClaves);
    void Marcar(bool soloOcupados);
    vaSpread* GrillaDe(const clsButaca& butaca) const;

    std::unique_ptr<::Butacas> m_butacas;
    bool m_tablaCreada = false;
    QString m_empresaTabla;
};
