#pragma once
// The list window the concept types and the concept templates share: the
// company combo ("&Todas" for every company, "Mostrar Anulados"), the list
// with its type-ahead search, and the commands add, modify, consult, annul
// or re-activate, print and copy to the clipboard. What differs (the
// procedures, texts, widths and the editor) comes from the derived window.

#include <QString>
#include <QStringList>
#include <vector>

#include "ui/Ventana.h"

class CuadroCombo;
class ListaCatalogo;
class QCheckBox;
class QLabel;
class QPushButton;
class vaSpread;

class ListaConceptos : public Ventana {
    Q_OBJECT
public:
    ~ListaConceptos() override;

    CuadroCombo* cboEmpresa;
    QPushButton* cmdSeleccionarEmpresa;
    QCheckBox* chkTodasEmpresas;
    QCheckBox* chkMuestraAnulados;
    QPushButton *cmdAgregar, *cmdModificar, *cmdConsultar, *cmdAnular, *cmdImprimir, *cmdCancelar;
    vaSpread* grd;
    QLabel* lblBusqueda;
    QPushButton* cmdCopiarAlPortapapeles;

    // Reloads the list (nothing while the window loads) and formats it.
    void CargarLista();
    // The list read again after a command, the same row chosen (or none).
    void Releer();
    void FormatearGrilla();
    void ActualizarBotonAnular(int fila = 0);
    void Agregar();
    void Modificar();
    void Consultar();
    void AnularActivar();
    void Imprimir();

protected:
    // What the derived window says of itself.
    struct Textos {
        QString Design, Grilla, Anular;     // procedures
        QString Anulado;                    // the modify of an annulled row
        QString Objeto;                     // "el Tipo de Concepto seleccionado"
        QString Anulo, Activo;              // the two success texts
        QString Reporte;                    // the report file
        std::vector<std::pair<QString, double>> Anchos;
        QStringList Izquierda, Centro, Ocultas;
    };
    ListaConceptos(QWidget* padre, const QString& titulo, Textos textos);

    // The editor in mode 0 add, 1 modify, 2 view, on the active row.
    virtual void AbrirEditor(int tipoOperacion) = 0;
    // The switches that follow the design procedure's control sets.
    virtual void LeerPermisos() = 0;
    // The commands of the button row, in order.
    void PonerFormulario(const QList<QPushButton*>& comandos);
    // A column of the active row, by header.
    QString Dato(const QString& columna, int fila = 0) const;
    bool HayFilaActiva() const;

    bool Form_Load() override;

    ListaCatalogo* Lista = nullptr;

private:
    void EmpresaElegida();
    void TodasCambiada(bool todas);

    Textos m_textos;
    bool m_cargando = false;
};
