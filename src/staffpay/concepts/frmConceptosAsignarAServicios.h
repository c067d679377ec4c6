#pragma once
// "Asignación de Conceptos": the pay concepts of the crew of one dated
// service, by role (first driver, second driver, attendant) and person.
// Each person has a concept list of their own; only the selected person's
// is shown. Concepts are added by type or by template and removed in the
// window; "&Aceptar" writes one call per new, changed or removed row.

#include <QVector>

#include "ui/Ventana.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class vaSpread;

class frmConceptosAsignarAServicios : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(QString Interno MEMBER Interno)
public:
    explicit frmConceptosAsignarAServicios(QWidget* padre = nullptr);

    QString Empresa, Codigo, Fecha, Interno;   // Fecha "dd/mm/yyyy hh:nn"
    QString ServicioId, UsuarioId;
    bool PermiteModificarConceptosPlantilla = false;

    // A concept list's columns.
    static constexpr int kColP = 1, kColDescripcion = 2, kColValorKms = 3, kColValorHs = 4, kColFlag = 5,
                         kColTipoId = 6, kColId = 7, kColPlantilla = 8;
    enum Rol { C1 = 0, C2 = 1, AZ = 2 };

    struct Marco {
        QGroupBox* fme = nullptr;
        QComboBox* cbo = nullptr;
        QStackedWidget* pila = nullptr;
        QVector<vaSpread*> grd;   // one per person, and an empty one last
        QPushButton *cmdAgregarConcepto = nullptr, *cmdAgregarPlantilla = nullptr, *cmdEliminar = nullptr;
    };
    Marco marcos[3];

    QLabel *lblEmpresa, *lblServicio, *lblFecha, *lblHora, *lblInterno;
    QProgressBar* prg;
    QWidget* fmeBotones;
    QPushButton *cmdAceptar, *cmdCancelar;

    bool Design() override;
    void CargarDatosIniciales();
    // The visible list of a role (the selected person's, or the empty one).
    vaSpread* Lista(Rol rol) const;
    void ElegirPersona(Rol rol, int indice);
    void AgregarTiposConceptos(Rol rol);
    void AgregarPlantilla(Rol rol);
    void EliminarConcepto(Rol rol);
    // The save; false when a row could not be written (the window stays open).
    bool Grabar();
    void Cancelar();

protected:
    bool Form_Load() override;

private:
    vaSpread* NuevaLista(Rol rol);
    void CargarConceptos(vaSpread* grd, const QString& personalId);
    bool HayPersona(Rol rol);
    // Appends or brings back the chosen rows of a picker's list.
    void AgregarFilas(vaSpread* grd, const vaSpread* origen, bool soloMarcadas, int colId, int colDescripcion, int colPorKms,
                      int colValorKms, int colPorHs, int colValorHs, const QString& plantilla);
    void PonerValores(vaSpread* grd, int fila, bool porKms, const QString& kms, bool porHs, const QString& hs,
                      const QString& plantilla);
    void Bloquear(vaSpread* grd);
    void UbicarCursor(vaSpread* grd);
    void QuitarFila(vaSpread* grd, int fila);
    void CeldaCambiada(vaSpread* grd, int col, int fila);
    void Ocupado(bool ocupado, int total);

    bool m_cargando = false;
};
