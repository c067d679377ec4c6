#pragma once
// "Tipos de Tarifas": the fare types of one company, with the commands to
// add, modify, annul or re-activate, see the change history and print them.
// Opened modally by the service-model planning board with Empresa,
// EmpresaDesc and ObjetoCrystal (the report control); it closes itself.

#include <QPointer>
#include <QString>
#include <memory>

#include "ui/Ventana.h"

class ListaCatalogo;
class QLabel;
class QPushButton;
class vaSpread;

class frmTiposTarifas : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QObject* ObjetoCrystal MEMBER ObjetoCrystal)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString EmpresaDesc MEMBER EmpresaDesc)
public:
    explicit frmTiposTarifas(QWidget* padre = nullptr);
    ~frmTiposTarifas() override;

    QPointer<QObject> ObjetoCrystal;
    QString Empresa;
    QString EmpresaDesc;

    void CargarGrilla();
    // The annul command's caption and picture for a row (0: the active one).
    void ActualizarBotonAnular(int fila);
    void Agregar();
    void Modificar();
    void Anular();
    void Historial();
    void Imprimir();

    vaSpread* grTiposTarifas;
    QLabel* lblBusqueda;
    QPushButton* cmdAgregar;
    QPushButton* cmdModificar;
    QPushButton* cmdAnular;
    QPushButton* cmdHistorial;
    QPushButton* cmdImprimir;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;

private:
    enum Columna { Codigo, Nombre, Anulado, Sistema, Usuario, Fecha, CantidadColumnas };
    QString Texto(Columna c, int fila) const;
    // The active row; 0 (after its message) when the list is empty or none is chosen.
    int FilaElegida();
    // Shows the editor; true when it saved.
    bool Editar(int tipoOperacion, int fila);

    std::unique_ptr<ListaCatalogo> m_lista;
    int m_col[CantidadColumnas] = {};
};
