#pragma once
// The fixed seats of a service model: its seat map, with the seats every
// service made from the model holds back for agencies; the tree of those
// agencies with their seats; holding picked seats for an agency (for the
// whole service, from the agency's own stop or from a chosen stop to the
// end of the service), releasing seats or whole agencies, and the save. The
// model editor opens it; it saves by itself and unloads itself after a save
// or "&Cancelar".

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "ui/Ventana.h"

class CuadroCombo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class clsDistribucion;
class vaSpread;

class frmModelosButacasFijas2 : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(bool PermisoStock MEMBER PermisoStock)
    Q_PROPERTY(bool PermisoDesStock MEMBER PermisoDesStock)
    Q_PROPERTY(QString Distribucion MEMBER Distribucion)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QDateTime HoraServicio MEMBER HoraServicio)
public:
    explicit frmModelosButacasFijas2(QWidget* padre = nullptr);
    ~frmModelosButacasFijas2() override;

    QString Empresa;
    bool PermisoStock = false;
    bool PermisoDesStock = false;
    QString Distribucion;   // the seat-map combo's text: code, blank, description
    QString Servicio;
    QDateTime HoraServicio;

    // The assignment of a seat node of the tree.
    struct AsignacionButacaFija {
        QString Clave;
        QString Agencia;
        QString Butaca;
        QString Tipo;
        QString Parada;        // the stop code
        QString ParadaDesde;   // the stop: code, blank, description
    };
    // An agency's own stop.
    struct ParadaAsociadaAgencia {
        QString Agencia;
        QString Parada;
        QString Descripcion;
    };
    // The three sizes of the map's grids.
    enum class Tamano { Chico, Mediano, Grande };

    QGroupBox* fraServicio;
    QGroupBox* SSFrame1;
    QLabel* lblCodigoServicio;
    QLabel* lblHoraServicio;
    QGroupBox* fraPlanoMicro;
    vaSpread* grdDistribucionAlta;
    vaSpread* grdDistribucionBaja;
    QLabel* lblButacasAsignadas;
    QLabel* lblButacasSeleccionadas;
    vaSpread* grdCalidades;
    QGroupBox* fraSeleccionParada;
    QRadioButton* optParadaSeleccion[3];
    QLabel* lblParadaAsociada;
    CuadroCombo* cmbParadas;
    QPushButton* cmdSeleccionarParadas;
    QCheckBox* chkSeleccionMasiva;
    QGroupBox* fraAgencias;
    CuadroCombo* cmbAgencias;
    QPushButton* cmdSeleccionarAgencia;
    QTreeWidget* trvAgencias;
    QPushButton* cmdAsignar;
    QPushButton* cmdQuitar;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The held and the picked seats, in the order they joined.
    QStringList ButacasAsignadas() const;
    QStringList ButacasSeleccionadas() const;
    QList<AsignacionButacaFija> Asignaciones() const;
    QList<ParadaAsociadaAgencia> ParadasAsociadas() const { return m_paradasAsociadas; }
    Tamano TamanoPlano() const { return m_tamano; }
    bool TieneCalidades() const { return m_conCalidades; }

    // The commands, as their controls run them.
    void AlternarButaca(vaSpread* grilla, int col, int fila);
    void SeleccionMasiva();
    void Asignar();
    void Quitar();
    void MostrarNodo();
    void Aceptar();
    void OpcionElegida(int opcion);
    void RefrescarParadaAsociada();

    // The size class of a map by the last row and column holding text.
    static Tamano ClaseDeTamano(int ultimaFila, int ultimaColumna);

protected:
    // Where the first fixed-seat dialog (frmModelosButacasFijas) differs.
    struct Variante {
        QString FilaStock = QStringLiteral("Agencias_Stock_Tmp_Alta4");
        QString Aplicar = QStringLiteral("Agencias_Stock_Alta2");
        // A removal clears the mass-selection box without touching a seat,
        // and a failed clearing call of the session's rows stops the save.
        bool Primera = false;
        QString ErrorGrabacion;   // said after a failed save, when given
    };
    frmModelosButacasFijas2(const Variante& variante, QWidget* padre);
    bool Form_Load() override;

private:
    // A seat in the map: its number, grid row, grid column and deck ("A" upper, "B" lower).
    struct LugarButaca {
        QString Asiento;
        qint32 Fila = 0;
        qint32 Columna = 0;
        QString Piso;
    };
    class Coleccion {
    public:
        bool Existe(const QString& butaca) const { return m_indice.contains(butaca); }
        void Agregar(const LugarButaca& b);
        void Quitar(const QString& butaca);
        void Vaciar();
        const QList<LugarButaca>& Todas() const { return m_butacas; }

    private:
        QList<LugarButaca> m_butacas;
        QHash<QString, int> m_indice;
    };

    QTreeWidgetItem* NodoPorClave(const QString& clave) const;
    QTreeWidgetItem* NodoDeAgencia(const QString& agencia) const;
    QTreeWidgetItem* AgregarNodo(QTreeWidgetItem* padre, const QString& clave, const QString& texto, const QString& imagen,
                                 const QString& tag);
    void QuitarNodo(QTreeWidgetItem* nodo);
    bool Ubicar(const QString& butaca, LugarButaca& lugar) const;
    void CargarButacasFijas();
    void Repintar();
    enum class EstadoButaca { Libre, Elegida, Asignada };
    void PintarButaca(vaSpread* grilla, int col, int fila, EstadoButaca estado);
    void PintarButaca(const LugarButaca& b, EstadoButaca estado);
    void Disponer();
    void LimpiarSeleccionMasiva();
    void Dimensionar(vaSpread* grilla, int ultimaFila, int ultimaColumna);
    static bool EsButaca(const vaSpread* grilla, int col, int fila);
    vaSpread* GrillaDe(const QString& piso) const;
    QColor ColorAsignadas() const;
    QColor ColorSeleccionadas() const;
    void HabilitarParadas(bool habilitar);

    std::unique_ptr<clsDistribucion> m_distribucion;
    Coleccion m_asignadas;
    Coleccion m_seleccionadas;
    QHash<QString, AsignacionButacaFija> m_asignaciones;
    QHash<QString, QTreeWidgetItem*> m_nodos;
    QHash<QString, QColor> m_tintas;   // each seat's text colour as the map draws it
    QStringList m_ordenNodos;   // the node keys in the order they were added
    QList<ParadaAsociadaAgencia> m_paradasAsociadas;
    Variante m_variante;
    bool m_conCalidades = false;
    bool m_clickArbol = false;
    Tamano m_tamano = Tamano::Chico;
};
